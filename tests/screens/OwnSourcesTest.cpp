// The screens of the user's own sources.
#include "ScreenWorld.h"
#include "WorldSources.h"
#include "core/own/KnownFeeds.h"
#include "core/own/SourceAddress.h"
#include "screens/sources/AddSourceViewController.h"
#include "screens/sources/OwnSourcesViewController.h"
#include "screens/sources/SourceTexts.h"

namespace guide::test {
namespace {

class OwnSourcesTest : public testing::Test {
  protected:
    OwnSourcesTest() {
        world.ownSources = &sources;
        world.knownFeeds = &feeds;
        world.device.deviceLocale = QLocale(QLocale::English, QLocale::UnitedKingdom);
        world.device.zone = QTimeZone::utc();
        world.addChannel(u"Jedna"_s, false);
        world.StoreFixture::addChannel({ownChannelId(own, u"nova.cz"_s), u"Nova"_s, u"cs"_s, {}, {}, {}, {}},
                                       false);
        world.start();
        world.tabs->disableTabs();
        world.show();
    }

    TableViewController& top() { return dynamic_cast<TableViewController&>(world.top()); }
    const Row& row(const QString& title) {
        for (const Section& section : top().table().sections()) {
            for (const Row& each : section.rows) {
                if (titleOf(each) == title) {
                    return each;
                }
            }
        }
        ADD_FAILURE() << "no row " << title.toStdString();
        return top().table().rowAt(0);
    }
    static QString titleOf(const Row& row) {
        return std::visit(
            [](const auto& content) {
                if constexpr (requires { content.title; }) {
                    return content.title;
                } else {
                    return QString();
                }
            },
            row.content);
    }
    QStringList titles() {
        QStringList all;
        for (int index = 0; index < top().table().rowCount(); ++index) {
            all << titleOf(top().table().rowAt(index));
        }
        return all;
    }
    const TextRow& text(const QString& title) { return std::get<TextRow>(row(title).content); }
    const InputRow& input() { return std::get<InputRow>(row(u"Address, file or program"_s).content); }
    void send(const QString& title, const RowEvent& event) {
        top().sendRowEvent(RowId(row(title).id), event);
        world.queues.runAll();
    }
    void tap(const QString& title, bool extending = false) { send(title, Tapped{extending}); }
    void enter(const QString& input) { send(u"Address, file or program"_s, TextEdited{input, true, true}); }
    void answer(const SourceProposal& proposal) {
        sources.answer(proposal);
        world.queues.runAll();
    }
    void press(const QString& button) {
        const auto& buttons = top().rightBarButtons();
        const auto found = std::ranges::find(buttons, button, &BarButton::title);
        ASSERT_NE(found, buttons.end()) << button.toStdString();
        top().pressRightBarButton(static_cast<std::size_t>(found - buttons.begin()));
        world.queues.runAll();
    }
    /// The answer to the latest question.
    void answerAlert(std::size_t action) {
        ASSERT_FALSE(world.app.alerts.empty());
        const Alert alert = world.app.alerts.back();
        world.app.alerts.pop_back();
        if (alert.actions[action].action) {
            alert.actions[action].action();
        }
        world.queues.runAll();
    }
    void open() { top().pressEmptyNoteButton(); }
    void openPreview(const SourceProposal& proposal) {
        open();
        enter(u"https://feeds.example/guide.xml"_s);
        answer(proposal);
    }
    QStringList takeDone() { return std::exchange(sources.done, {}); }

    const OwnSourceId own{{9}};
    ScreenWorld world;
    WorldSources sources{world.queues.mainQueue()};
    const KnownFeeds feeds{{{u"DE"_s, {{u"lists"_s, {}, u"https://lists.example/de"_s, 0, 0, {}}}},
                            {u"GB"_s,
                             {{u"lists"_s, {}, u"https://lists.example/gb"_s, 0, 5, {}},
                              {u"others"_s, {}, u"https://others.example/gb"_s, 0, 0, QDate(2026, 9, 28)}}}}};
    const std::vector<PreviewChannel> channels{previewChannel(u"Nova"_s), previewChannel(u"Alfa"_s, u"sk"_s),
                                               previewChannel(u"Dead"_s, u"cs"_s, 0),
                                               previewChannel(u"Česká"_s)};
};

TEST_F(OwnSourcesTest, FourActionsLeadFromTheEmptyScreenToTheChosenChannels) {
    open();
    EXPECT_EQ(top().title(), u"Add channels"_s);
    EXPECT_TRUE(input().focusOnOpening);
    enter(u" https://feeds.example/guide.xml "_s);
    EXPECT_EQ(takeDone(), QStringList{u"ask https://feeds.example/guide.xml"_s});
    sources.progress(120, 4'200'000);
    EXPECT_EQ(titles(), QStringList({u"feeds.example"_s, u"Reading: 120 channel(s), 4.2 MB"_s, u"Cancel"_s}));
    answer(feedProposal(channels, world.clock.now()));
    EXPECT_EQ(text(u"4 channel(s)"_s).subtitle, u"3 with shows · 3 on air now · 3 in the next 24 hours"_s);
    EXPECT_FALSE(top().rightBarButtons()[0].enabled) << "nothing is chosen";
    tap(u"Alfa"_s);
    tap(u"Nova"_s, true);
    EXPECT_EQ(top().title(), u"3 channel(s) chosen"_s);
    press(u"Done"_s);
    EXPECT_EQ(takeDone(), QStringList{u"add Television: alfa.cz česká.cz nova.cz"_s});
    EXPECT_EQ(world.app.done.last(), u"tab %1"_s.arg(static_cast<int>(Symbol::Currently)));
    EXPECT_EQ(top().title(), u"Selected Channels"_s);
}

TEST_F(OwnSourcesTest, FewChannelsAreAddedAllAtOnce) {
    std::vector<PreviewChannel> many = channels;
    openPreview(feedProposal(many, world.clock.now()));
    takeDone();
    tap(u"Add the 3 channel(s) with shows"_s);
    EXPECT_EQ(takeDone(), QStringList{u"add Television: alfa.cz česká.cz nova.cz"_s});
    EXPECT_EQ(top().title(), u"Selected Channels"_s);
    many.assign(201, previewChannel(u"Nova"_s));
    open();
    enter(u"https://feeds.example/long.xml"_s);
    answer(feedProposal(many, world.clock.now()));
    EXPECT_FALSE(titles().join(u'|').contains(u"|Add "_s)) << "so many need a question";
}

TEST_F(OwnSourcesTest, WhatIsCopiedHasNoSecrets) {
    const OwnSourceId id({1});
    OwnSource source{
        .id = id, .kind = OwnSourceKind::Playlist, .address = {}, .hasSecret = true, .name = u"Mine"_s};
    source.address =
        sourceAddress(u"https://jan:Passw0rd@list.example/get.php?username=jan&password=Passw0rd"_s)->open;
    source.channels = {{.key = u"nova.cz\nNova"_s,
                        .title = u"Nova"_s,
                        .icon = u"https://jan:Passw0rd@icons.example/n.png?token=Passw0rd"_s,
                        .stream = u"https://list.example/live/jan/Passw0rd/1.ts"_s,
                        .guide = GuideChannel{id, u"nova.cz"_s}}};
    sources.list = {source};
    press(u"My sources"_s);
    tap(u"Mine"_s);
    tap(u"Copy as text"_s);
    EXPECT_TRUE(world.clipboard.text().contains(u"list.example"_s));
    EXPECT_FALSE(world.clipboard.text().contains(u"Passw0rd"_s)) << world.clipboard.text().toStdString();
}

TEST_F(OwnSourcesTest, WhatCannotBeUsedIsSaidAtTheField) {
    open();
    QStringList sentences;
    for (int result = static_cast<int>(SourceResult::Incomplete);
         result <= static_cast<int>(SourceResult::SecretMissing); ++result) {
        const auto each = static_cast<SourceResult>(result);
        const QString sentence = sourceResultText(each, u"404"_s);
        EXPECT_TRUE(isProblem(each)) << result;
        EXPECT_FALSE(sentence.isEmpty() || sentences.contains(sentence)) << result;
        sentences << sentence;
        if (each == SourceResult::Incomplete) {
            continue;
        }
        enter(u"https://feeds.example/%1"_s.arg(result));
        answer(failedProposal(each, u"404"_s));
        EXPECT_EQ(input().error, sentence);
        EXPECT_EQ(input().text, u"https://feeds.example/%1"_s.arg(result));
    }
    send(u"Address, file or program"_s, TextEdited{u"other"_s});
    EXPECT_EQ(input().error, QString());
}

TEST_F(OwnSourcesTest, AQuestionComesBeforeAProgramOrAnUnknownHost) {
    sources.programs = {u"/opt/other"_s};
    sources.newHost = u"lists.example"_s;
    sources.grabbers = {u"/opt/tv_grab_a"_s, u"/opt/tv_grab_b"_s,      u"/opt/tv_grab_c"_s,
                        u"/opt/tv_grab_d"_s, u"/opt/tv_grab_uk_all"_s, u"/opt/tv_grab_z"_s};
    open();
    world.queues.runAll();
    EXPECT_EQ(titles().mid(titles().indexOf(u"Choose a file…"_s) + 2, 5),
              QStringList({u"tv_grab_uk_all"_s, u"tv_grab_a"_s, u"tv_grab_b"_s, u"tv_grab_c"_s,
                           u"Show all 6 program(s)"_s}))
        << "of the device's region first; none is run for its name";
    const struct {
        const char* what;
        std::function<void()> act;
        QString question;
        QString asked;
    } cases[] = {
        {"feed", [this] { tap(u"Public feed of lists"_s); }, u"Ask lists.example?"_s,
         u"https://lists.example/gb"_s},
        {"pasted",
         [this] {
             world.clipboard.setText(u"/opt/other\n"_s);
             tap(u"Paste"_s);
         },
         u"Run this program?"_s, u"/opt/other"_s},
        {"chosen",
         [this] {
             tap(u"Choose a file…"_s);
             world.app.fileChooser.chosen(u"/opt/other"_s);
         },
         u"Run this program?"_s, u"/opt/other"_s},
        {"found",
         [this] {
             tap(u"Show all 6 program(s)"_s);
             tap(u"tv_grab_z"_s);
         },
         u"Run this program?"_s, u"/opt/tv_grab_z"_s},
        {"typed",
         [this] {
             send(u"Address, file or program"_s, TextEdited{u"/opt/other"_s});
             tap(u"Show channels"_s);
         },
         u"Run this program?"_s, u"/opt/other"_s},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.what);
        each.act();
        world.queues.runAll();
        if (!each.question.isEmpty()) {
            EXPECT_TRUE(sources.done.isEmpty());
            ASSERT_FALSE(world.app.alerts.empty());
            EXPECT_EQ(world.app.alerts.back().title, each.question);
            answerAlert(1);
        }
        EXPECT_EQ(takeDone(), QStringList{u"ask "_s + each.asked});
        tap(u"Cancel"_s);
        answer(feedProposal(channels, world.clock.now()));
        EXPECT_EQ(top().title(), u"Add channels"_s) << "the answer comes too late";
    }
    tap(u"Other countries"_s);
    EXPECT_EQ(linesOf(top().table()),
              QStringList({u"# United Kingdom"_s, u"Public feed of lists"_s, u"Public feed of others"_s,
                           u"# Germany"_s, u"Public feed of lists"_s}));
    EXPECT_EQ(text(u"Public feed of others"_s).subtitle,
              u"not~ours~· last~reported~alive~28/09/2026"_s.replace(u'~', QChar(QChar::Nbsp)));
    sources.newHost.reset();
    tap(u"Public feed of others"_s);
    EXPECT_EQ(takeDone(), QStringList{u"ask https://others.example/gb"_s});
    EXPECT_EQ(top().title(), u"Add channels"_s);
}

TEST_F(OwnSourcesTest, AShiftMovesTheEveningNewsAtOnce) {
    SourceProposal proposal = feedProposal(channels, world.clock.now());
    proposal.preview.warnings = {SourceWarning::Poor, SourceWarning::Shifted};
    openPreview(proposal);
    EXPECT_EQ(text(u"Only 3 of 4 channel(s) have shows in the next 24 hours."_s).symbol, Symbol::Warning);
    text(u"Evening News, Nova, 19:00"_s);
    const auto choose = [this](const QString& shift) {
        const auto& choices = std::get<ChoiceRow>(row(u"Move all times"_s).content).choices;
        const auto found = std::ranges::find(choices, shift);
        ASSERT_NE(found, choices.end()) << shift.toStdString();
        send(u"Move all times"_s, Chosen{static_cast<int>(found - choices.begin())});
    };
    choose(u"−1.5 h"_s);
    text(u"Evening News, Nova, 17:30"_s);
    choose(u"+14 h"_s);
    text(u"Evening News, Nova, 09:00"_s);
    send(u"Name"_s, TextEdited{u"Mine"_s});
    tap(u"Nova"_s);
    press(u"Done"_s);
    EXPECT_EQ(sources.list.back().shift, 14h);
    EXPECT_EQ(sources.list.back().name, u"Mine"_s);
}

TEST_F(OwnSourcesTest, ChannelsAreFoundByGroupAndSearchAndStayChosen) {
    std::vector<PreviewChannel> many = channels;
    for (int number = 0; number < 50'000; ++number) {
        many.push_back(previewChannel(u"Kanál %1"_s.arg(number), number % 5 == 0 ? u"hu"_s : u"cs"_s));
    }
    openPreview(feedProposal(many, world.clock.now()));
    const auto count = [this] { return top().table().rowCount(); };
    const int head = count() - int(many.size());
    EXPECT_EQ(titleOf(top().table().rowAt(count() - 1)), u"Dead"_s) << "those without shows are last";
    send(u"Group"_s, Chosen{2});
    EXPECT_EQ(count() - head, 10'000) << "Hungarian";
    top().editSearchText(u"kanal 4999"_s);
    world.queues.runAll();
    EXPECT_EQ(count(), 11) << "of all groups, without the rows above";
    press(u"Select all"_s);
    EXPECT_EQ(top().title(), u"11 channel(s) chosen"_s);
    top().editSearchText(u"ceska"_s);
    world.queues.runAll();
    EXPECT_EQ(titles(), QStringList{u"Česká"_s});
    EXPECT_EQ(channelAt(top().table(), 0).subtitle.mid(6), u"On Česká"_s);
    tap(u"Česká"_s);
    top().cancelSearch();
    world.queues.runAll();
    EXPECT_TRUE(std::get<ChannelRow>(row(u"Kanál 49990"_s).content).checked);
    EXPECT_TRUE(top().selectAll());
    EXPECT_EQ(top().title(), u"12 channel(s) chosen"_s) << "so many are chosen only after a question";
    answerAlert(1);
    EXPECT_EQ(top().title(), u"10010 channel(s) chosen"_s) << "two were among them";
}

TEST_F(OwnSourcesTest, APlaylistLoadsTheFeedThatItNamesWhenTheUserGoesOn) {
    openPreview(playlistProposal({u"Nova"_s, u"Alfa HD"_s, u"Radio"_s},
                                 {u"https://guide.example/a.xml"_s, u"https://guide.example/b.xml"_s}));
    takeDone();
    EXPECT_EQ(channelAt(top().table(), top().table().rowCount() - 1).subtitle, QString()) << "not known yet";
    tap(u"Nova"_s);
    tap(u"Alfa HD"_s);
    press(u"Done"_s);
    EXPECT_EQ(takeDone(), QStringList{u"ask https://guide.example/a.xml"_s}) << "the first one is ticked";
    answer(failedProposal(SourceResult::Empty));
    ASSERT_EQ(world.app.notices.size(), 1U);
    tap(u"guide.example"_s);
    press(u"Done"_s);
    takeDone();
    answer(feedProposal(channels, world.clock.now()));
    ASSERT_EQ(sources.list.size(), 2U);
    EXPECT_EQ(takeDone(), QStringList({u"add Television: "_s, u"add My list: key of Nova key of Alfa HD"_s}));
    EXPECT_EQ(sources.list[1].channels[0].guide, (GuideChannel{sources.list[0].id, u"nova.cz"_s}));
    EXPECT_EQ(sources.list[1].channels[0].language, u"cs"_s) << "of the feed's channel";
    EXPECT_FALSE(sources.list[1].channels[1].guide) << "to be reviewed";
}

TEST_F(OwnSourcesTest, OfManyFeedsThatOfThePlaylistsCountryIsOffered) {
    QStringList addresses;
    for (const char* name : {"AL1", "SKYNEWS1", "DE1", "sk2", "FR1", "IT1", "ES1"}) {
        addresses << u"https://guide.example/all_%1.xml.gz"_s.arg(QLatin1StringView(name));
    }
    SourceProposal proposal = playlistProposal({u"Nova"_s, u"Alfa"_s}, addresses);
    proposal.preview.playlist.entries[0].country = u"SK"_s;
    openPreview(proposal);
    tap(u"Show all 7 feed(s)"_s);
    EXPECT_EQ(titles().count(u"guide.example"_s), 7);
    takeDone();
    tap(u"Load and match now"_s);
    EXPECT_EQ(takeDone(), QStringList{u"ask "_s + addresses[3]});
}

TEST_F(OwnSourcesTest, CorrectionsOfMatchesAreKeptAndFeedsOfAnAbandonedPlaylistAreNot) {
    openPreview(playlistProposal({u"Nova"_s, u"Alfa HD"_s, u"Radio"_s}, {u"https://guide.example/a.xml"_s}));
    tap(u"Load and match now"_s);
    answer(feedProposal(channels, world.clock.now()));
    EXPECT_EQ(text(u"Review matches"_s).subtitle,
              u"0 by id · 1 by name · 1 to review · 1 without a schedule"_s);
    tap(u"Review matches"_s);
    EXPECT_EQ(linesOf(top().table()),
              QStringList({u"# To review"_s, u"Alfa HD"_s, u"# Without a schedule"_s, u"Radio"_s}));
    tap(u"Alfa HD"_s);
    EXPECT_EQ(titles(), QStringList({u"Alfa"_s, u"No schedule"_s}));
    EXPECT_TRUE(text(u"Alfa"_s).subtitle.endsWith(u"On Alfa"_s)) << "what is on is the proof";
    tap(u"Alfa"_s);
    tap(u"Radio"_s);
    top().editSearchText(u"CESKA"_s);
    tap(u"Česká"_s);
    EXPECT_EQ(top().table().rowCount(), 0) << "nothing is left to review";
    top().editSearchText(u"radio"_s);
    EXPECT_EQ(text(u"Radio"_s).detail, u"Yours"_s);
    top().navigationController()->pop();
    EXPECT_EQ(text(u"Review matches"_s).subtitle,
              u"0 by id · 3 by name · 0 to review · 0 without a schedule"_s);
    takeDone();
    top().navigationController()->pop();
    EXPECT_EQ(takeDone(), QStringList{u"remove Television"_s});
}

TEST_F(OwnSourcesTest, FailingSourcesComeFirstAndTellWhatIsKnown) {
    const Moment now = world.clock.now();
    const OwnSourceId good({1});
    const OwnSourceId bad({2});
    sources.list = {{.id = good, .address = u"https://good.example/"_s, .name = u"Good"_s},
                    {.id = bad,
                     .kind = OwnSourceKind::Grabber,
                     .address = u"/opt/tv_grab_x"_s,
                     .name = u"Bad"_s,
                     .channels = {{.key = u"a"_s, .title = u"Alfa"_s, .language = u"cs"_s}}}};
    sources.states[good].result = SourceResult::Unchanged;
    sources.states[good].nextTry = now + 24h;
    SourceStatus& failing = sources.states[bad];
    failing.result = SourceResult::GrabberFailed;
    failing.detail = u"3"_s;
    failing.channels = 9;
    failing.keptBack = {u"Alfa"_s};
    failing.output = u"no route"_s;
    press(u"My sources"_s);
    EXPECT_EQ(titles(), QStringList({u"Bad"_s, u"Good"_s, u"Icons from other hosts"_s}));
    EXPECT_TRUE(text(u"Bad"_s).subtitle.startsWith(u"The program ended with status 3."_s));
    failing.result = SourceResult::Read;
    world.broadcast->ownSourcesChanged();
    EXPECT_EQ(titles().first(2), QStringList({u"Good"_s, u"Bad"_s}));
    send(u"Icons from other hosts"_s, Toggled{true});
    EXPECT_TRUE(sources.otherHosts);
    tap(u"Bad"_s);
    tap(u"Refresh now"_s);
    send(u"Program"_s, TextEdited{u"/opt/new"_s, true});
    tap(u"Save the new address"_s);
    send(u"Move all times"_s, Chosen{0});
    send(u"Name"_s, TextEdited{u"Better"_s, true});
    EXPECT_EQ(sources.list[1].shift, -12h);
    tap(u"Settings of channels"_s);
    tap(u"Alfa"_s);
    send(u"Language"_s, Chosen{0});
    send(u"Move its times"_s, Chosen{26});
    EXPECT_EQ(
        sources.list[1].channels[0],
        (OwnChannel{
            .key = u"a"_s, .title = u"Alfa"_s, .language = {}, .languageCorrected = true, .shift = 1h}));
    for (const auto& [file, isPicture] :
         {std::pair(u"/home/x/notes.txt"_s, false), {u"/x/logo.png"_s, true}}) {
        tap(u"Picture…"_s);
        world.app.fileChooser.chosen(file);
        world.queues.runAll();
        EXPECT_EQ(titles().contains(u"Remove picture"_s), isPicture);
    }
    EXPECT_TRUE(world.app.notices.back().text.startsWith(u"“notes.txt” is no picture"_s));
    tap(u"Remove picture"_s);
    EXPECT_EQ(titles().last(), u"Picture…"_s);
    top().navigationController()->pop();
    EXPECT_EQ(text(u"Alfa"_s).subtitle, u"Unknown · +1 h"_s);
    top().navigationController()->pop();
    takeDone();
    tap(u"Choose channels"_s);
    answer(feedProposal({previewChannel(u"A"_s), previewChannel(u"B"_s)}, now));
    tap(u"B"_s);
    press(u"Done"_s);
    EXPECT_EQ(takeDone(), QStringList({u"again Better"_s, u"choose b.cz a"_s}))
        << "a channel that the source does not have now stays chosen";
    tap(u"Copy as text"_s);
    for (const QString& part : {u"/opt/tv_grab_x"_s, u"no route"_s, u"Alfa"_s, u"9 channel(s)"_s}) {
        EXPECT_TRUE(world.clipboard.text().contains(part)) << part.toStdString();
    }
    tap(u"Remove this source"_s);
    EXPECT_TRUE(sources.done.isEmpty());
    answerAlert(1);
    EXPECT_EQ(titles().first(1), QStringList{u"Good"_s});
}

TEST_F(OwnSourcesTest, ASelectedChannelNamesItsSource) {
    sources.list = {
        {.id = own, .address = u"x"_s, .name = u"Mine"_s, .channels = {{u"nova.cz"_s, u"Nova"_s}}}};
    const ObjectId channel = ownChannelId(own, u"nova.cz"_s);
    world.channels->setSelected({channel});
    const auto subtitle = [&] {
        world.broadcast->reloadData();
        return channelAt(top().table(), 0).subtitle;
    };
    EXPECT_EQ(subtitle(), u"Mine · No schedule"_s);
    world.fail(channel, LoadFailure{.reason = LoadFailureReason::NoShows, .host = u"Mine"_s});
    EXPECT_EQ(subtitle().count(u"Mine"_s), 1);
}

TEST_F(OwnSourcesTest, WhatIsDroppedOnTheWindowIsReadAtOnce) {
    addSource(world.environment, *world.tabs, u"/home/x/guide.xml"_s);
    world.queues.runAll();
    EXPECT_EQ(takeDone(), QStringList{u"ask /home/x/guide.xml"_s});
    sources.programs = {u"/opt/x"_s};
    addSource(world.environment, *world.tabs, u"/opt/x"_s);
    world.queues.runAll();
    EXPECT_EQ(takeDone(), QStringList());
    answerAlert(0);
    EXPECT_EQ(takeDone(), QStringList());
    EXPECT_EQ(input().text, u"/opt/x"_s);
}

} // namespace
} // namespace guide::test

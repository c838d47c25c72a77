#include "core/own/OwnSources.h"

#include "core/own/OwnSourceArchive.h"
#include "core/own/SourceAddress.h"
#include "fakes/ManualQueues.h"
#include "platform/memory/MemoryKeyValueStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace guide {
namespace {

using namespace Qt::StringLiterals;

OwnSource feedNumbered(std::uint8_t number) {
    const OwnSourceId id(OwnSourceId::Bytes{number});
    return {.id = id,
            .address = u"https://feeds.test/…"_s,
            .hasSecret = true,
            .name = u"Feed"_s,
            .shift = std::chrono::minutes(-90),
            .language = u"sk"_s,
            .channels = {{.key = u"ct1"_s,
                          .title = u"ČT1"_s,
                          .language = u"cs"_s,
                          .languageCorrected = true,
                          .shift = std::chrono::minutes(30),
                          .icon = u"https://feeds.test/a.png"_s,
                          .stream = u"http://streams.test/1"_s,
                          .guide = GuideChannel{id, u"ct1"_s}},
                         {.key = u"radio"_s, .title = u"Radio"_s}}};
}

struct OwnSourcesTest : testing::Test {
    QTemporaryDir folder;
    Folders folders{folder.path(), folder.path(), folder.path(), folder.path(), folder.path(), {}};
    MemoryKeyValueStore cloud;
    ManualClock clock;
    ManualQueues queues{clock};
};

TEST_F(OwnSourcesTest, AreTheSameAfterARestartAndWithoutTheirFile) {
    OwnSource list = feedNumbered(2);
    list.kind = OwnSourceKind::Playlist;
    list.hasSecret = false;
    list.corrections = {{u"x"_s, GuideChannel{feedNumbered(1).id, u"ct1"_s}}, {u"y"_s, std::nullopt}};
    {
        OwnSources sources(folders, cloud, queues);
        sources.put(feedNumbered(1));
        sources.put(list);
        EXPECT_TRUE(sources.finishWriting());
    }
    EXPECT_EQ(*OwnSources(folders, cloud, queues).snapshot(), (OwnSourceList{feedNumbered(1), list}));

    // The copy may be read by other devices.
    OwnSource copied = feedNumbered(1);
    copied.channels[0].stream.clear();
    QFile file(folder.filePath(u"ownSources.plist"_s));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("damaged");
    file.close();
    EXPECT_EQ(*OwnSources(folders, cloud, queues).snapshot(), (OwnSourceList{copied, list}));
}

TEST_F(OwnSourcesTest, ARemovedSourceIsRememberedByItsChannels) {
    OwnSources sources(folders, cloud, queues);
    OwnSource list = feedNumbered(2);
    list.channels = {{.key = u"k"_s, .title = u"K"_s, .guide = GuideChannel{feedNumbered(1).id, u"ct1"_s}}};
    sources.put(feedNumbered(1));
    sources.put(list);
    const ObjectId gone = ownChannelId(feedNumbered(1).id, u"ct1"_s);
    EXPECT_TRUE(gone.isOwn());
    EXPECT_FALSE(sources.isRemoved(gone));
    sources.remove(feedNumbered(1).id);
    EXPECT_TRUE(sources.isRemoved(gone));
    EXPECT_FALSE(sources.isRemoved(ownChannelId(list.id, u"k"_s)));
    ASSERT_EQ(sources.snapshot()->size(), 1U);
    EXPECT_FALSE(sources.snapshot()->front().channels[0].guide) << "its schedule came from the removed one";

    // Another device that has not heard of it must not bring it back.
    EXPECT_TRUE(sources.takeFrom(ownSourcesValue({{feedNumbered(1), feedNumbered(3)}, {}})));
    ASSERT_EQ(sources.snapshot()->size(), 2U);
    EXPECT_EQ(sources.snapshot()->back(), feedNumbered(3));
    EXPECT_FALSE(sources.takeFrom(ownSourcesValue({{feedNumbered(3)}, {}})));
    EXPECT_TRUE(sources.takeFrom(ownSourcesValue({{}, {{feedNumbered(3).id, {}}}})));
    EXPECT_EQ(sources.snapshot()->size(), 1U);
    EXPECT_FALSE(sources.takeFrom(QCborValue(u"nothing of the kind"_s)));
}

TEST_F(OwnSourcesTest, WhatAKilledProcessHadNotSharedIsSharedLater) {
    OwnSources sources(folders, cloud, queues);
    sources.put(feedNumbered(1));
    queues.runAll();
    const QCborValue before = *cloud.valueForKey(kOwnSourcesKey);
    sources.put(feedNumbered(2));
    queues.runAll();
    for (const auto& stored : {std::optional(before), std::optional<QCborValue>()}) {
        cloud.setExternally(kOwnSourcesKey, stored);
        OwnSources next(folders, cloud, queues);
        EXPECT_FALSE(stored && next.takeFrom(*stored));
        queues.runAll();
        const auto shared = cloud.valueForKey(kOwnSourcesKey);
        ASSERT_TRUE(shared);
        EXPECT_EQ(ownSourcesOfValue(*shared)->sources.size(), 2U);
        const int writes = cloud.writeCount();
        next.takeFrom(*shared);
        queues.runAll();
        EXPECT_EQ(cloud.writeCount(), writes) << "nothing that others know";
    }
}

TEST_F(OwnSourcesTest, ChannelsAreThoseOfACatalogue) {
    OwnSources sources(folders, cloud, queues);
    int changes = 0;
    sources.setObserver([&changes] { ++changes; });
    sources.put(feedNumbered(1));
    sources.put(feedNumbered(1));
    EXPECT_EQ(changes, 1);
    const auto channels = sources.catalogueChannels();
    ASSERT_EQ(channels.size(), 2U);
    EXPECT_EQ(channels[0].id, ownChannelId(feedNumbered(1).id, u"ct1"_s));
    EXPECT_EQ(channels[0].language, u"cs"_s);
    EXPECT_EQ(channels[0].stream, u"http://streams.test/1"_s);
    EXPECT_EQ(channels[1].language, u"sk"_s) << "that of the source";
    OwnSource list{
        .id = OwnSourceId({7}), .kind = OwnSourceKind::Playlist, .address = u"/list"_s, .name = {}};
    list.channels = {{.key = u"k"_s, .title = u"K"_s, .guide = GuideChannel{feedNumbered(1).id, u"ct1"_s}}};
    sources.put(list);
    EXPECT_EQ(sources.catalogueChannels().back().language, u"sk"_s) << "that of the feed";
    EXPECT_EQ(channels[1].stream, std::nullopt);
    EXPECT_NE(channels[0].id, channels[1].id);
}

TEST(SourceAddressTest, KeepsSecretsApart) {
    const struct {
        QString typed;
        QString open;
        bool isSecret;
        QString name;
    } rows[] = {
        {u" https://feeds.test/epg/sk1.xml.gz\t"_s, u"https://feeds.test/epg/sk1.xml.gz"_s, false,
         u"feeds.test sk1"_s},
        {u"feeds.test:8080/a.m3u"_s, u"https://feeds.test:8080/a.m3u"_s, false, u"feeds.test a"_s},
        {u"http://me:Passw0rd@feeds.test/x.xml"_s, u"http://feeds.test/x.xml"_s, true, u"feeds.test x"_s},
        {u"http://feeds.test/get.php?username=me&password=Passw0rd"_s, u"http://feeds.test/get.php?…"_s, true,
         u"feeds.test get"_s},
        {u"https://feeds.test/files/epg-ab12cd34.xml"_s, u"https://feeds.test/files/…"_s, true,
         u"feeds.test"_s},
        {u"https://feeds.test/0123456789abcdef0123/guide.xml"_s, u"https://feeds.test/…/guide.xml"_s, true,
         u"feeds.test guide"_s},
        {u"file:///home/me/TV%20list.m3u"_s, u"/home/me/TV list.m3u"_s, false, u"TV list"_s},
        {u"/no/such/../guide.xml.gz"_s, u"/no/guide.xml.gz"_s, false, u"guide"_s},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.typed.toStdString());
        const auto address = sourceAddress(row.typed);
        ASSERT_TRUE(address);
        EXPECT_EQ(address->open, row.open);
        EXPECT_EQ(!address->secret.isEmpty(), row.isSecret);
        EXPECT_EQ(nameOfAddress(address->open), row.name);
        EXPECT_FALSE(address->open.contains("Passw0rd"_L1));
    }
    for (const QString& typed :
         {u""_s, u"  "_s, u"just words"_s, u"http://"_s, u"javascript:alert(1)"_s, u"a\nb"_s}) {
        EXPECT_FALSE(sourceAddress(typed)) << typed.toStdString();
    }
}

} // namespace
} // namespace guide

#include "sources/own/SourceDownload.h"

#include "fakes/Files.h"
#include "fakes/ManualQueues.h"
#include "fakes/Packing.h"
#include "fakes/ScriptedServer.h"
#include "platform/files/FileReplacement.h"
#include "platform/http/ResponseCache.h"
#include "platform/linux/CurlHTTPClient.h"
#include "platform/linux/GlobalLibraries.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace guide {
namespace {

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

using End = ServerReply::End;

const QByteArray kFeed = "<tv>" + QByteArray("<channel id=\"č\"/>").repeated(5'000) + "</tv>";

class SourceDownloadTest : public testing::Test {
  protected:
    SourceDownloadTest() {
        for (const char* variable : {"http_proxy", "all_proxy", "ALL_PROXY"}) {
            qunsetenv(variable);
        }
        request.url = server.url(u"/feed.xml?token=SECRET"_s, u"feeds.example"_s);
        request.path = folder.filePath(u"content"_s);
    }

    SourceDownload download() { return downloadSource({clock, client, activity, userAgent}, request); }
    SourceDownload download(std::initializer_list<ServerReply> replies) {
        for (const ServerReply& each : replies) {
            server.reply(each);
        }
        return download();
    }
    QByteArray content() const { return test::contentOf(request.path); }
    QByteArray beginning() const { return test::contentOf(beginningOf(request.path)); }

    const GlobalLibraries libraries;
    QTemporaryDir folder;
    ScriptedServer server;
    ManualClock clock;
    ManualQueues queues{clock};
    NetworkActivity activity{queues, [](bool) {}};
    HTTPUserAgent userAgent{[](unsigned) { return 0u; }};
    ResponseCache cache{clock, 1'000'000, [] { return 1h; }};
    // Every host leads to the loopback server.
    CurlHTTPClient client{cache, {.connectTo = {"::127.0.0.1:" + QByteArray::number(server.port())}}};
    SourceDownloadRequest request;
};

QByteArray cut(const QByteArray& body) {
    return ServerReply::head(200, {"Content-Length: " + QByteArray::number(body.size() * 2)}) + body;
}

TEST_F(SourceDownloadTest, EveryAnswerHasAResultAndOnlyAWholeOneReplacesTheFile) {
    const QByteArray half = kFeed.left(kFeed.size() / 2);
    const auto moved = [](const QByteArray& location) {
        return ServerReply::answer(302, "<html>moved</html>", {"Location: " + location});
    };
    const QByteArray unknownLength = ServerReply::head(200) + kFeed;
    const QByteArray announcedTooLarge = ServerReply::head(200, {"Content-Length: 9999999"}) + kFeed;
    const QByteArray packed = gzipped(kFeed);
    const QByteArray bomb = gzipped(QByteArray(400'000, 'x'));
    const QList<QByteArray> gzip{"Content-Encoding: gzip"};
    using enum SourceResult;
    const struct {
        const char* name;
        std::vector<ServerReply> replies;
        SourceResult result;
        QByteArray content = {};
        QString detail = {};
    } rows[] = {
        {"whole", {ServerReply::ok(kFeed)}, Read, kFeed},
        {"packed for the transfer", {ServerReply::ok(packed, gzip)}, Read, kFeed},
        {"a packed file", {ServerReply::ok(packed)}, Read, packed},
        {"a length that is unknown", {ServerReply::raw(unknownLength)}, Read, kFeed},
        {"empty", {ServerReply::ok({})}, Empty},
        {"no content", {ServerReply::answer(204, {})}, Empty},
        {"ends at half", {ServerReply::raw(cut(half))}, Incomplete, half},
        {"silent at half", {ServerReply::raw(cut(half), End::Stall)}, Incomplete, half},
        {"silent", {ServerReply::raw({}, End::Stall)}, NoAnswer},
        {"closed", {ServerReply::raw({})}, NoAnswer},
        {"forbidden", {ServerReply::answer(403, kFeed)}, Status, {}, u"403"_s},
        {"several choices", {ServerReply::answer(300, kFeed)}, Status, {}, u"300"_s},
        {"announced too large", {ServerReply::raw(announcedTooLarge)}, TooLarge},
        {"too large when unpacked", {ServerReply::ok(bomb, gzip)}, TooLarge},
        {"five redirects",
         {moved("/a"), moved("b?x"), moved("//feeds.example/c"), moved("http://feeds.example/d"), moved("?e"),
          ServerReply::ok(kFeed)},
         Read,
         kFeed},
        {"six", {moved("1"), moved("2"), moved("3"), moved("4"), moved("5"), moved("6")}, TooManyRedirects},
        {"to a file", {moved("file:///etc/passwd")}, ForbiddenRedirect, {}, u"file"_s},
        {"to a script", {moved("javascript:alert(1)")}, ForbiddenRedirect, {}, u"javascript"_s},
        {"to nowhere", {ServerReply::answer(302, {})}, Status, {}, u"302"_s},
    };
    request.mostBytes = 300'000;
    request.longestSilence = 500ms;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(beginningOf(request.path));
        ASSERT_TRUE(replaceFile(request.path, "old"));
        for (const ServerReply& each : row.replies) {
            server.reply(each);
        }
        const SourceDownload answer = download();
        EXPECT_EQ(answer.result, row.result);
        EXPECT_EQ(answer.detail, row.detail);
        EXPECT_EQ(content(), row.result == Read ? row.content : "old");
        EXPECT_EQ(beginning(), row.result == Incomplete ? row.content : QByteArray());
        EXPECT_EQ(test::contentOf(answer.file), row.content);
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(u"content"_s))
        << "no temporary files, and a whole answer removes the beginning of another";
}

TEST_F(SourceDownloadTest, AsksConditionallyForWhatIsThere) {
    const SourceDownload first =
        download({ServerReply::ok(kFeed, {"ETag: \"a\"", "Last-Modified: Sat, 21 Nov 2026 04:00:00 GMT",
                                          "Content-Type: text/xml; Charset=\"windows-1250\""})});
    EXPECT_EQ(first.etag, "\"a\"");
    EXPECT_EQ(first.charset, u"windows-1250"_s);
    request.etag = first.etag;
    request.lastModified = first.lastModified;
    const SourceDownload second = download({ServerReply::answer(304, {})});
    EXPECT_EQ(second.result, SourceResult::Unchanged);
    EXPECT_EQ(second.etag, first.etag);
    EXPECT_EQ(content(), kFeed);
    EXPECT_EQ(server.requests().back().header("If-None-Match"), "\"a\"");
    EXPECT_EQ(server.requests().back().header("If-Modified-Since"), first.lastModified);
}

TEST_F(SourceDownloadTest, BusyServersSayWhenToComeBack) {
    const Moment now = clock.now(); // 31 December 2025, 18:30 UTC
    const struct {
        int status;
        QByteArray retryAfter;
        SourceResult result;
        std::optional<Moment> notBefore;
    } rows[] = {
        {429, "120", SourceResult::Busy, now + 2min},
        {503, "Wed, 31 Dec 2025 19:00:00 GMT", SourceResult::Busy, now + 30min},
        {503, "Wed, 31 Dec 2025 10:00:00 GMT", SourceResult::Busy, now},
        {403, "60", SourceResult::Busy, now + 1min},
        {503, "99999999999999", SourceResult::Busy, now + 7 * 24h},
        {503, "soon", SourceResult::Busy, {}},
        {429, "-5", SourceResult::Busy, {}},
        {500, "later", SourceResult::Status, {}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.retryAfter.toStdString());
        const SourceDownload answer =
            download({ServerReply::answer(row.status, "busy", {"Retry-After: " + row.retryAfter})});
        EXPECT_EQ(answer.result, row.result);
        EXPECT_EQ(answer.detail, QString::number(row.status));
        EXPECT_EQ(answer.notBefore, row.notBefore);
    }
}

TEST_F(SourceDownloadTest, PasswordsGoToTheirOwnServerOnlyAndIntoNoLog) {
    static QString logged;
    logged.clear();
    const auto previous = qInstallMessageHandler(
        [](QtMsgType, const QMessageLogContext&, const QString& line) { logged += line + u'\n'; });
    request.url.setUserName(u"jan"_s);
    request.url.setPassword(u"p@ss:word"_s);
    const auto moved = [](const QByteArray& location) { return ServerReply::redirect(location); };
    EXPECT_EQ(
        download({moved("/again"), moved("http://eve:trap@other.example/x"), ServerReply::answer(403, "no")})
            .result,
        SourceResult::Status);
    qInstallMessageHandler(previous);

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 3u);
    const QByteArray basic = "Basic " + QByteArray("jan:p@ss:word").toBase64();
    EXPECT_EQ(requests[0].header("Authorization"), basic);
    EXPECT_EQ(requests[1].header("Authorization"), basic);
    EXPECT_EQ(requests[2].header("Authorization"), QByteArray());
    EXPECT_FALSE(requests[0].head.contains("jan:"));
    EXPECT_TRUE(logged.contains(u"feeds.example"_s));
    for (const QString& secret : {u"jan"_s, u"p@ss"_s, u"SECRET"_s}) {
        EXPECT_FALSE(logged.contains(secret)) << logged.toStdString();
    }
}

TEST_F(SourceDownloadTest, AFullDiskAndACancelledTransferLeaveTheOldFile) {
    ASSERT_TRUE(replaceFile(request.path, "old"));
    // Stands for a full disk: files cannot grow beyond it.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit small{.rlim_cur = 20'000, .rlim_max = before.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const SourceDownload full = download({ServerReply::ok(kFeed)});
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, handler);
    EXPECT_EQ(full.result, SourceResult::NoRoom);
    EXPECT_EQ(content(), "old");

    bool stopped = false;
    std::int64_t reported = 0;
    request.stopped = [&] { return stopped; };
    request.progress = [&](std::int64_t bytes) {
        reported = bytes;
        stopped = true;
    };
    // The transfer is silent from there on, and its limit is a minute away.
    const SourceDownload cancelled = download({ServerReply::raw(cut("<tv>"), End::Stall)});
    EXPECT_EQ(cancelled.result, SourceResult::Cancelled);
    EXPECT_EQ(reported, 4);
    EXPECT_EQ(content(), "old");
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList(u"content"_s));
}

} // namespace
} // namespace guide

// What a user's role and whoever is on the way to the server must not be able to do.
#include "PostgresServer.h"
#include "Proxy.h"
#include "TestGuide.h"
#include "platform/linux/database/PostgresSession.h"

namespace guide::test {
namespace {

using namespace Qt::StringLiterals;

class SecurityTest : public testing::Test {
  protected:
    /// A session with the rights of the user, without the guide.
    std::unique_ptr<PostgresConnection> connect(const QString& as) {
        QString why;
        DatabaseError error;
        auto connection = PostgresConnection::open(
            *databaseAddress(as, why), databaseAddress(as, why)->password.value(), {}, stop, error);
        EXPECT_TRUE(connection) << error.message.toStdString();
        return connection;
    }
    QString verified(const QString& of, const QString& host = u"localhost"_s) {
        return addressWith(of, server.port(),
                           u"sslmode=verify-full&sslrootcert="_s + certificates.authority())
            .replace(u"localhost"_s, host);
    }

    TestLoop loop;
    const Certificates certificates;
    PostgresServer server{&certificates};
    const WakeUp stop;
    const QString anna{server.addUser(u"anna"_s)};
    const QString eve{server.addUser(u"eve"_s)};
};

TEST_F(SecurityTest, ARoleReachesItsOwnRowsOnly) {
    TestGuide victim(loop, verified(anna), u"Phone"_s);
    ASSERT_TRUE(victim.waitForConnection());
    victim.set("Favorites", u"secret"_s);
    victim.records().incrementCounter(u"Show"_s, 9, {});
    ASSERT_TRUE(
        victim.waitFor([&] { return server.query(u"select count(*) from guide.user_values"_s) == u"1"; }));
    const QString stored = server.query(u"select md5(string_agg(v::text, '')) from guide.user_values v"_s);

    const auto hostile = connect(verified(eve));
    ASSERT_FALSE(hostile->execute("select guide.hello(gen_random_uuid(), 'x')").error());
    for (const char* rows : {"guide.user_values", "guide.devices where name = 'Phone'"}) {
        const DatabaseReply reply = hostile->execute(QByteArray("select count(*) from ") + rows);
        ASSERT_FALSE(reply.error()) << rows;
        EXPECT_EQ(reply.number(0, 0), 0) << rows;
    }
    for (const char* statement : {
             "insert into guide.user_values values ('anna', 'a', 'x', gen_random_uuid(), gen_random_uuid())",
             "update guide.user_values set value = 'x'",
             "delete from guide.user_values",
             "truncate guide.user_values",
             "set role anna",
             "set session authorization anna",
             "set role guide_owner",
             "alter role anna password 'x'",
             "alter role eve superuser",
             "create role mallory",
             "grant guide_owner to eve",
             "select channel from guide.members",
             "update guide.members set writes = 0",
             "select * from guide.counters",
             "update guide.counters set count = 1000",
             "select * from guide.increments",
             "insert into guide.increments (bucket, title, amount, makes_missing, removes_below_one) "
             "values (0, 'x', 1, true, true)",
             "update guide.limits set minimum = 0",
             "select guide.fold(1)",
             "select guide.prune()",
             "select guide.set_user('anna', 'x')",
             "drop schema guide cascade",
             "drop table guide.counters",
             "create table guide.x (a int)",
             "create table public.x (a int)",
             "create temporary table x (a int)",
             "create schema x",
             "create function pg_temp.x() returns int language sql as 'select 1'",
             "select lo_from_bytea(0, 'x')",
             "select lo_create(0)",
             "select pg_advisory_lock(1)",
             "copy guide.limits to '/tmp/x'",
             "copy (select 1) to program 'true'",
             "select pg_read_file('/etc/passwd')",
             "alter system set max_connections = 1",
             "set temp_file_limit = -1",
             "select guide.set_value(gen_random_uuid(), gen_random_uuid(), 'a', 'x')",
         }) {
        const auto session = connect(verified(eve));
        EXPECT_TRUE(session->execute(statement).error()) << statement;
    }
    EXPECT_EQ(server.query(u"select md5(string_agg(v::text, '')) from guide.user_values v"_s), stored);
    EXPECT_EQ(victim.records().counter(u"Show"_s)->counter, 9);
    EXPECT_EQ(connect(verified(eve))->execute("select guide.hello(null, 'x')").error().has_value(), true);
}

TEST_F(SecurityTest, AnnouncementsHaveNoData) {
    TestGuide victim(loop, verified(anna), u"Phone"_s);
    ASSERT_TRUE(victim.waitForConnection());
    const QByteArray channel =
        server.query(u"select channel from guide.members where owner = 'anna'"_s).toLatin1();
    const auto listener = connect(verified(eve));
    ASSERT_FALSE(listener->execute("listen \"" + channel + '"').error()) << "had it been guessed";
    victim.set("Favorites", u"secret"_s);
    PGnotify* notification = nullptr;
    ASSERT_TRUE(victim.waitFor([&] {
        listener->receive();
        notification = PQnotifies(listener->handle());
        return notification != nullptr;
    }));
    EXPECT_STREQ(notification->extra, "");
    PQfreemem(notification);
    EXPECT_EQ(channel.size(), 38) << "122 random bits";
}

TEST_F(SecurityTest, LimitsAreInTheDatabase) {
    server.query(u"update guide.limits set writes_per_hour = 6, keys_per_user = 3, bytes_per_user = 2000, "
                 "value_bytes = 1500, increments_per_hour = 20"_s);
    TestGuide guide(loop, verified(eve), u"Phone"_s);
    TestGuide other(loop, verified(eve), u"Tablet"_s);
    ASSERT_TRUE(guide.waitForConnection());
    ASSERT_TRUE(other.waitForConnection());
    EXPECT_FALSE(guide.values().setValue(QString(201, u'k'), 1)) << "an overlong key";
    EXPECT_FALSE(guide.set("a", QString(1500, u'x'))) << "an overlong value";
    guide.set("a", QString(1200, u'x'));
    ASSERT_TRUE(other.waitForValue("a", QString(1200, u'x')));
    guide.set("b", QString(1201, u'x'));
    ASSERT_TRUE(guide.waitForConnection(SharedStoreConnection::Refused)) << "too much in all";
    EXPECT_EQ(guide.state().reason, u"The database refuses a value because it is too large."_s);
    guide.set("c", 1);
    ASSERT_TRUE(other.waitForValue("c", 1)) << "other values go on";
    guide.set("b", 2);
    ASSERT_TRUE(other.waitForValue("b", 2));
    ASSERT_TRUE(guide.waitForConnection());
    guide.set("d", 3);
    ASSERT_TRUE(guide.waitForConnection(SharedStoreConnection::Refused)) << "too many keys";
    guide.values().removeKey(u"d"_s);
    ASSERT_TRUE(guide.waitForConnection());
    for (int i = 10; i < 20; ++i) {
        guide.set("c", i);
        guide.waitFor([&] {
            return other.value("c") == QCborValue(i) ||
                   guide.state().connection != SharedStoreConnection::Connected;
        });
    }
    EXPECT_EQ(guide.state().reason, u"The database takes no more changes for now; they are sent later."_s);
    EXPECT_EQ(server.query(u"select writes from guide.members where owner = 'eve'"_s), u"6"_s);

    RecordStore& records = guide.records();
    EXPECT_FALSE(records.incrementCounter(QString(1001, u't'), 2, {})) << "an overlong title";
    EXPECT_FALSE(records.incrementCounter(u"Show"_s, 1'000'000, {})) << "a large amount";
    EXPECT_FALSE(records.incrementCounter(u"Show"_s, std::numeric_limits<std::int64_t>::max(), {}));
    EXPECT_TRUE(records.incrementCounter(u"Show"_s, 2, {}));
    EXPECT_FALSE(records.counter(u"Show"_s)) << "below the minimum";
    EXPECT_EQ(records.countersByModification(1000)->size(), 0U);
    for (int i = 0; i < 40; ++i) {
        EXPECT_TRUE(records.incrementCounter(u"Show"_s, 1, {})) << "kept for later";
    }
    EXPECT_LE(records.counter(u"Show"_s)->counter, 21);
    TestGuide honest(loop, verified(anna), u"Phone"_s);
    ASSERT_TRUE(honest.waitForConnection());
    EXPECT_TRUE(honest.records().incrementCounter(u"Other"_s, 9, {}));
    EXPECT_EQ(honest.records().counter(u"Other"_s)->counter, 9) << "others are not limited";
    server.query(u"update guide.limits set minimum = 10"_s);
    EXPECT_FALSE(honest.records().counter(u"Other"_s));
}

TEST_F(SecurityTest, NothingIsSentToAnImpostor) {
    const Certificates others;
    Proxy withoutEncryption(0);
    const QString identity =
        u"The server of the database cannot prove its identity, so nothing is sent to it."_s;
    const QString wrongAuthority = verified(anna).replace(certificates.authority(), others.authority());
    const struct {
        const char* name;
        QString address;
        QString reason;
    } cases[] = {
        {"no encryption",
         addressWith(verified(anna), withoutEncryption.port(),
                     u"sslmode=verify-full&sslrootcert="_s + certificates.authority()),
         identity},
        {"certificate of another authority", wrongAuthority, identity},
        {"certificate of another name", verified(anna, u"127.0.0.1"_s), identity},
        {"wrong password", verified(anna).replace(u"anna:"_s, u"anna:x"_s),
         u"The database does not accept the user or the password."_s},
        {"the right one", verified(anna), QString()},
    };
    for (const auto& each : cases) {
        TestGuide guide(loop, each.address, u"Phone"_s);
        EXPECT_TRUE(guide.waitForConnection(each.reason.isEmpty() ? SharedStoreConnection::Connected
                                                                  : SharedStoreConnection::Refused))
            << each.name;
        EXPECT_EQ(guide.state().reason, each.reason) << each.name;
        EXPECT_TRUE(guide.set("a", 1)) << "kept on the device";
    }
    const QByteArray request = QByteArray::fromHex("0000000804d2162f");
    const QByteArray received = withoutEncryption.received();
    EXPECT_FALSE(received.isEmpty());
    EXPECT_EQ(received, request.repeated(received.size() / request.size()))
        << "only the request for encryption";
}

TEST(DatabaseAddressTest, VerifiesTheServerUnlessItIsOnThisDevice) {
    const struct {
        const char* text;
        std::optional<bool> verifies;
    } cases[] = {
        {"postgresql://anna@tv.example.org/guide", true},
        {"postgres://anna:secret@tv.example.org:5433/guide?sslrootcert=/etc/ca.crt", true},
        {"postgresql://anna@127.0.0.1.example.org/guide", true},
        {"postgresql://anna@192.168.1.2/guide", true},
        {"postgresql://anna@localhost/guide", false},
        {"postgresql://anna@127.0.0.2/guide", false},
        {"postgresql://anna@[::1]/guide", false},
        {"postgresql://anna@/guide?host=/run/postgresql", false},
        {"postgresql://anna@localhost/guide?sslmode=verify-full", true},
        {"postgresql://anna@tv.example.org/guide?sslmode=disable", std::nullopt},
        {"postgresql://anna@tv.example.org/guide?sslmode=verify-full&sslmode=prefer", std::nullopt},
        {"postgresql://anna@tv.example.org/guide?options=-c%20x", std::nullopt},
        {"postgresql://anna@tv.example.org/guide?host=/run/postgresql", std::nullopt},
        {"postgresql://tv.example.org/guide", std::nullopt},
        {"postgresql://anna@tv.example.org", std::nullopt},
        {"https://anna@tv.example.org/guide", std::nullopt},
        {"/home/anna/sync", std::nullopt},
    };
    for (const auto& each : cases) {
        QString why;
        const std::optional<DatabaseAddress> address = databaseAddress(QString::fromLatin1(each.text), why);
        EXPECT_EQ(address ? std::optional(address->verifiesServer) : std::nullopt, each.verifies)
            << each.text;
        EXPECT_EQ(why.isEmpty(), address.has_value()) << each.text;
        EXPECT_FALSE(why.contains("secret"_L1) || (address && address->text().contains("secret"_L1)));
        if (address) {
            EXPECT_EQ(databaseAddress(address->text(), why)->text(), address->text());
        }
    }
}

TEST(DatabasePasswordTest, IsKeptApartFromTheAddress) {
    MemorySecretStore secrets;
    QString why;
    const QString kept =
        keepDatabasePassword(u"postgresql://anna:s%40crt@tv.example.org/guide"_s, secrets, why).value();
    EXPECT_EQ(kept, u"postgresql://anna@tv.example.org/guide"_s);
    EXPECT_EQ(secrets.secret(databaseSecretKey(*databaseAddress(kept, why))), u"s@crt"_s);
    secrets.fails = true;
    EXPECT_FALSE(keepDatabasePassword(u"postgresql://anna:x@tv.example.org/guide"_s, secrets, why));
}

} // namespace
} // namespace guide::test

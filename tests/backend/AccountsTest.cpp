#include <fstream>
#include <latch>
#include <thread>

#include "backend/BackendTest.h"
#include "backend/Refusal.h"
#include "backend/accounts/Limits.h"
#include "backend/accounts/Secrets.h"

namespace backend::test {
namespace {

SUITE_ON_BOTH_STORES(Accounts);

json Login(const std::string& name, const std::string& password, bool create) {
    return {{"name", name}, {"password", password}, {"create", create}};
}

TEST_P(Accounts, AnInstallKeyAlwaysLeadsToItsOwnAccount) {
    const std::string uid = SignIn("ann").uid;
    backend = Open();
    EXPECT_NE(SignIn("bob").uid, uid);
    EXPECT_EQ(SignIn("ann").uid, uid);
    EXPECT_EQ(Stranger().Post("/auth/anonymous", {{"installKey", std::string(31, 'x')}}).status, 400);
}

TEST_P(Accounts, ATokenIsNeededAndLapsesAfterAMonthUnused) {
    const Player ann = SignIn("ann");
    EXPECT_EQ(Stranger().Get("index/NewVersionData").status, 401);
    EXPECT_EQ((Player{backend.get(), ann.uid, ann.uid}.Get(ann.Record()).status), 401);
    for (int month = 0; month < 2; ++month) {
        now += 29 * day;
        EXPECT_EQ(ann.Post("/fn/getTime", {}).body, now.load());
    }
    now += 31 * day;
    EXPECT_EQ(ann.Post("/fn/getTime", {}).status, 401);
}

TEST_P(Accounts, ALinkedLoginMovesTheAccountToASecondDevice) {
    const Player first = SignIn("ann");
    const json created = Stranger().Post("/auth/code", Login("Ann", "open sesame", true)).body;
    ASSERT_EQ(first.Post("/auth/link", created).status, 200);

    EXPECT_EQ(Stranger().Post("/auth/code", Login("ann", "mine now", true)).status, 409);
    EXPECT_EQ(Stranger().Post("/auth/code", Login("Ann", "mine now", false)).status, 401);
    EXPECT_EQ(Stranger().Post("/auth/code", Login("Nobody", "open sesame", false)).status, 401);
    EXPECT_EQ(Stranger().Post("/auth/code", {{"deviceKey", "guess"}}).status, 401);

    const json code = Stranger().Post("/auth/code", Login("ANN", "open sesame", false)).body;
    EXPECT_EQ(SignIn("bob").Post("/auth/link", code).status, 409);
    const json session = Stranger().Post("/auth/signin", code).body;
    ASSERT_EQ(session.at("uid"), first.uid);

    const Player second{backend.get(), first.uid, session.at("token")};
    EXPECT_EQ(second.Put(second.Record(), {{"Coin", 2}}), 200);
    EXPECT_EQ(first.Put(first.Record(), {{"Coin", 1}}), 423);
    EXPECT_EQ(first.Call("reward/daily/get", {{"kind", 0}}).status, 423);
    EXPECT_EQ(second.Get(first.Record() + "/Coin").body, 2);
}

// A linked guest belongs to its login: the install key that made it opens it no more. Choosing to play as a guest gets
// a guest of its own, which that key opens from then on; a sign-in without that choice is turned away.
TEST_P(Accounts, AnInstallKeyOpensItsGuestOnlyUntilALoginIsLinked) {
    const auto asGuest = [&](const std::string& device, bool newGuestIfLinked) {
        const json body{{"installKey", device + std::string(32, '.')}, {"newGuestIfLinked", newGuestIfLinked}};
        return Stranger().Post("/auth/anonymous", body);
    };
    const std::string bob = SignIn("bob").uid;
    for (const bool newGuestIfLinked : {false, true}) EXPECT_EQ(asGuest("bob", newGuestIfLinked).body.at("uid"), bob);

    const Player ann = SignIn("ann");
    ASSERT_EQ(ann.Post("/auth/link", Stranger().Post("/auth/code", Login("Ann", "open sesame", true)).body).status,
              200);
    EXPECT_EQ(asGuest("ann", false).status, 409);
    const json guest = asGuest("ann", true).body.at("uid");
    EXPECT_NE(guest, ann.uid);
    for (const bool newGuestIfLinked : {false, true}) EXPECT_EQ(asGuest("ann", newGuestIfLinked).body.at("uid"), guest);
    const json code = Stranger().Post("/auth/code", Login("ann", "open sesame", false)).body;
    EXPECT_EQ(Stranger().Post("/auth/signin", code).body.at("uid"), ann.uid);
}

TEST_P(Accounts, ACodeIsGoodOnceAndForAMinute) {
    const json created = Stranger().Post("/auth/code", Login("Ann", "open sesame", true)).body;
    const json uid = Stranger().Post("/auth/signin", created).body.at("uid");
    EXPECT_EQ(Stranger().Post("/auth/signin", created).status, 401);

    const json device{{"deviceKey", created.at("deviceKey")}};
    const json late = Stranger().Post("/auth/code", device).body;
    now += minute + 1;
    EXPECT_EQ(Stranger().Post("/auth/signin", late).status, 401);
    EXPECT_EQ(Stranger().Post("/auth/signin", Stranger().Post("/auth/code", device).body).body.at("uid"), uid);
}

TEST_P(Accounts, TriesAreLimitedExceptOnLoopback) {
    int attempt = 0;
    const auto signUps = [&](const std::string& address, const std::function<std::string()>& forwarded) {
        int accepted = 0;
        for (int i = 0; i < 40; ++i) {
            const json body{{"installKey", fmt::format("{:032}", ++attempt)}};
            const Request request{"POST", "/auth/anonymous", {{"X-Forwarded-For", forwarded()}}, body.dump(), address};
            accepted += backend->Handle(request).status == 200;
        }
        return accepted;
    };
    const auto invented = [&] { return fmt::format("198.51.100.{}", attempt % 250); };
    EXPECT_EQ(signUps("127.0.0.1", [] { return ""; }), 40);
    EXPECT_EQ(signUps("192.0.2.1", invented), 30);
    EXPECT_EQ(signUps("::ffff:192.0.2.1", invented), 0);
    EXPECT_EQ(signUps("::1", [&] { return invented() + ", 192.0.2.2"; }), 30);
    EXPECT_EQ(signUps("::1", [&] { return fmt::format("2001:db8::{}", attempt); }), 30);
    now += 20 * minute;
    const Headers spent{{"X-Forwarded-For", "192.0.2.1"}};
    EXPECT_EQ(Stranger().Post("/auth/anonymous", {{"installKey", std::string(32, 'x')}}, spent).retryAfter, 40 * 60);
    now += 40 * minute;
    EXPECT_EQ(signUps("192.0.2.1", invented), 30);
}

// A site with addresses to spare makes accounts from each in turn, while a player of another network goes on saving;
// and however many networks make them, a new player of another still starts.
TEST_P(Accounts, SignUpsAreLimitedForEachNetworkButNotForAll) {
    const Player ann = SignIn("ann");
    const Headers home{{"X-Forwarded-For", "192.0.2.7"}};
    int attempt = 0;
    const auto signUps = [&](int tries, const std::function<std::string()>& address) {
        int accepted = 0;
        for (int i = 0; i < tries; ++i) {
            const json body{{"installKey", fmt::format("{:032}", ++attempt)}};
            accepted += Stranger().Post("/auth/anonymous", body, {{"X-Forwarded-For", address()}}).status == 200;
        }
        EXPECT_EQ(ann.Put(ann.Record(), {{"Coin", attempt}}, home), 200);
        return accepted;
    };
    EXPECT_EQ(signUps(100, [&] { return fmt::format("2001:db8:77:{:x}::1", attempt); }), 60);
    // Logins that are made count as sign-ups of their network too.
    const Headers site{{"X-Forwarded-For", "2001:db8:77:ffff::1"}};
    EXPECT_EQ(Stranger().Post("/auth/code", Login("ann", "open sesame", true), site).status, 429);
    now += minute;
    EXPECT_EQ(signUps(100, [&] { return fmt::format("198.51.100.{}", attempt % 250); }), 60);
    now += minute;
    EXPECT_EQ(signUps(400, [&] { return fmt::format("2001:db8:{:x}::1", 0x1000 + attempt / 2); }), 400);
    now += minute;
    EXPECT_EQ(Stranger().Post("/auth/anonymous", {{"installKey", std::string(32, 'x')}}, home).status, 200);
}

// A stranger with a few addresses of a network has made as many accounts as its network may in an hour, a new one
// each half minute, when its neighbours come to make their first, and then a login.
TEST_P(Accounts, ANetworksSignUpsGoRoundItsAddressesBeforeItsFirstComer) {
    struct Crowd {
        int addresses;
        int tries;
        int neighbours;
    };
    int attempt = 0;
    for (const auto& [addresses, tries, neighbours] : {Crowd{3, 60, 10}, Crowd{6, 120, 20}}) {
        backend = Open();
        const auto signUp = [&](const std::string& address) {
            const json body{{"installKey", fmt::format("{:032}", ++attempt)}};
            return Stranger().Post("/auth/anonymous", body, {{"X-Forwarded-For", address}});
        };
        const auto stranger = [&](int i) { return fmt::format("192.0.2.{}", 200 + i % addresses); };
        int made = 0;
        for (int i = 0; i < tries; ++i) {
            made += signUp(stranger(i)).status == 200;
            now += 30 * 1000;
        }
        EXPECT_EQ(made, 60) << addresses;
        for (int i = 0; i < neighbours; ++i) {
            const std::string neighbour = fmt::format("192.0.2.{}", i + 1);
            EXPECT_EQ(signUp(neighbour).status, 200) << neighbour;
            const Headers from{{"X-Forwarded-For", neighbour}};
            EXPECT_EQ(
                Stranger()
                    .Post("/auth/code", Login(fmt::format("{} of {}", neighbour, addresses), "open sesame", true), from)
                    .status,
                200)
                << neighbour;
        }
        // The stranger waits until its network has made fewer than it may, or it less than its part: no longer, and
        // no shorter.
        const int wait = signUp(stranger(0)).retryAfter;
        EXPECT_GT(wait, 0) << addresses;
        now += (wait - 1) * 1000;
        EXPECT_EQ(signUp(stranger(0)).status, 429) << addresses;
        now += 1000;
        EXPECT_EQ(signUp(stranger(0)).status, 200) << addresses;
    }
}

// The store's disk has less room left than the server keeps for the players that it has.
TEST_P(Accounts, WhileTheStoreIsShortOfRoomOnlyNewPlayersWait) {
    const std::string uid = SignIn("ann").uid;
    Options options{BuildFolder() / "content", folder.path, postgres, [this] { return now.load(); }, 1};
    options.signUpRoom = std::numeric_limits<std::uintmax_t>::max();
    backend = std::make_unique<Backend>(options);
    // Only SQLite can tell how much room its disk has left.
    const int refused = GetParam() == "sqlite" ? 503 : 200;
    EXPECT_EQ(Stranger().Post("/auth/anonymous", {{"installKey", std::string(32, 'n')}}).status, refused);
    EXPECT_EQ(Stranger().Post("/auth/code", Login("Ann", "open sesame", true)).status, refused);
    const Player ann = SignIn("ann");
    EXPECT_EQ(ann.uid, uid);
    EXPECT_EQ(ann.Put(ann.Record(), {{"Coin", 1}}), 200);
}

TEST_P(Accounts, GuessingAPasswordStaysSlowButLocksNobodyOut) {
    ASSERT_EQ(Stranger().Post("/auth/code", Login("Ann", "open sesame", true)).status, 200);
    const auto from = [&](const std::string& address, const char* password) {
        const Headers forwarded{{"X-Forwarded-For", address}};
        return Stranger().Post("/auth/code", Login("ann", password, false), forwarded).status;
    };
    const auto stranger = [](int number) { return fmt::format("198.51.100.{}", number); };
    for (int guess = 0; guess < 10; ++guess) EXPECT_EQ(from(stranger(1), "guess"), 401);
    const Headers first{{"X-Forwarded-For", stranger(1)}};
    EXPECT_EQ(Stranger().Post("/auth/code", Login("ann", "open sesame", false), first).retryAfter, 10 * 60);
    EXPECT_EQ(from(stranger(2), "open sesame"), 200);

    // The owner mistypes once; then strangers use up what all addresses share, and no fresh address gets a guess.
    EXPECT_EQ(from("192.0.2.7", "typo"), 401);
    for (int address = 10; address < 14; ++address) {
        for (int guess = 0; guess < 10; ++guess) from(stranger(address), "guess");
    }
    int guessed = 0;
    for (int address = 0; address < 200; ++address)
        guessed += from(fmt::format("2001:db8:{:x}::1", address), "guess") == 401;
    EXPECT_EQ(guessed, 0);
    EXPECT_EQ(from(stranger(10), "open sesame"), 429);
    EXPECT_EQ(from("192.0.2.7", "open sesame"), 200);
    EXPECT_EQ(from(stranger(2), "open sesame"), 200);
    now += 10 * minute;
    EXPECT_EQ(from(stranger(1), "open sesame"), 200);
}

// Whether a name is taken is told by a new login under it, and by a sign-in at a name that does not exist: from one
// address, either learns no more names than guesses it may make at one login's password.
TEST_P(Accounts, LearningWhichNamesAreTakenIsNoFasterThanGuessing) {
    ASSERT_EQ(Stranger().Post("/auth/code", Login("ann", "open sesame", true)).status, 200);
    const std::pair<std::function<json(int)>, int> probes[] = {
        {[](int) { return Login("ann", "guess", false); }, 401},
        {[](int) { return Login("ann", "a new one", true); }, 409},
        {[](int probe) { return Login(fmt::format("nobody{}", probe), "open sesame", false); }, 401},
    };
    int address = 0;
    for (const auto& [probe, status] : probes) {
        const Headers forwarded{{"X-Forwarded-For", fmt::format("198.51.100.{}", ++address)}};
        std::map<int, int> statuses;
        for (int attempt = 0; attempt < 30; ++attempt)
            ++statuses[Stranger().Post("/auth/code", probe(attempt), forwarded).status];
        EXPECT_EQ(statuses, (std::map<int, int>{{status, 10}, {429, 20}})) << address;
    }
}

struct Flood {
    int threads;
    // The address and the body of each try, counted over all threads.
    std::function<std::pair<std::string, json>(int thread, int attempt)> attempt;
    // Where the owner signs in from.
    std::string home = "192.0.2.7";
    // How many of the flood's passwords are checked before the owner tries: a neighbour's guesses at its own login take
    // their turns in the network until the login has none left.
    std::int64_t checked = 0;
    // New logins made from the owner's address while the flood goes on.
    int newLogins = 0;
    // How many logins of the flood's own were guessed wrong once before it, as the first guesses of the period at each
    // leave them: until then a guess at one is no less likely the owner's than the owner's own.
    int erred = 0;
    // Whether the owner mistyped its password before the flood.
    bool mistyped = false;
};

// A few addresses guessing at other logins; a site that sends each try from a /64 of its own within one /48, as it may
// have thousands: to its own login, or making new ones; strangers making the owner's login again, from a few /48s or
// from a new network each time; a neighbour in the owner's own /48, making its login again and guessing at it, or
// guessing at many logins of its own; and strangers guessing at many logins of their own, each try from a new network.
TEST_P(Accounts, AFloodLeavesOthersAPlaceToSignIn) {
    ASSERT_EQ(Stranger().Post("/auth/code", Login("ann", "open sesame", true)).status, 200);
    ASSERT_EQ(Stranger().Post("/auth/code", Login("mallory", "open sesame", true)).status, 200);
    for (int victim = 0; victim < 4; ++victim)
        ASSERT_EQ(Stranger().Post("/auth/code", Login(fmt::format("v{}", victim), "open sesame", true)).status, 200);
    const std::string hash = HashPassword("open sesame", {});
    const auto own = [](int attempt, int logins) {
        return Login(fmt::format("own{}", attempt % logins), "guess", false);
    };
    for (int login = 0; login < 48; ++login)
        RunInStore("INSERT INTO logins VALUES ($1, $2, NULL)", {fmt::format("own{}", login), hash});
    const auto site = [](int attempt) { return fmt::format("2001:db8:77:{:x}::1", attempt % 0xffff); };
    const Flood floods[] = {
        {48,
         [](int thread, int attempt) {
             return std::pair{fmt::format("198.51.100.{}", thread % 4),
                              Login(fmt::format("v{}", attempt % 4), "guess", false)};
         }},
        {64,
         [&](int, int attempt) {
             return std::pair{site(attempt), Login("mallory", "open sesame", false)};
         }},
        {64,
         [&](int, int attempt) {
             return std::pair{site(attempt), Login(fmt::format("m{}", attempt), "open sesame", true)};
         }},
        {16,
         [](int, int attempt) {
             return std::pair{fmt::format("2001:db8:{:x}:{:x}::1", 0x100 + attempt % 8, attempt % 0xffff),
                              Login("ann", "open sesame", true)};
         }},
        {64,
         [](int, int attempt) {
             return std::pair{fmt::format("2001:db8:{:x}::1", attempt % 0xffff), Login("ann", "a new one", true)};
         }},
        {64,
         [](int, int attempt) {
             return std::pair{fmt::format("10.{}.{}.1", attempt / 256 % 256, attempt % 256),
                              Login(fmt::format("v{}", attempt % 4), "a new one", true)};
         }},
        {16,
         [&](int, int attempt) {
             return std::pair{site(attempt), Login("mallory", attempt % 2 ? "guess" : "open sesame", attempt % 2 == 0)};
         },
         "2001:db8:77:ffff::7", 30},
        {16,
         [&](int, int attempt) {
             return std::pair{site(attempt), own(attempt, 48)};
         },
         "2001:db8:77:ffff::7", 30, 0, 48},
        {64,
         [&](int, int attempt) {
             return std::pair{fmt::format("2001:db8:{:x}::1", attempt % 0xffff), own(attempt, 48)};
         },
         "192.0.2.7", 30, 4, 48, true},
    };
    for (const Flood& flood : floods) {
        const Headers home{{"X-Forwarded-For", flood.home}};
        if (flood.mistyped) {
            EXPECT_EQ(Stranger().Post("/auth/code", Login("ann", "typo", false), home).status, 401);
        }
        // A few at once, each from a network of its own, so that the line takes them all.
        for (int login = 0; login < flood.erred; login += 8) {
            std::vector<std::jthread> guessers;
            for (int guess = login; guess < login + 8; ++guess) {
                guessers.emplace_back([&, guess] {
                    const Headers forwarded{{"X-Forwarded-For", fmt::format("203.0.{}.1", guess)}};
                    EXPECT_EQ(Stranger().Post("/auth/code", own(guess, flood.erred), forwarded).status, 401);
                });
            }
        }
        std::atomic<int> attempts = 0;
        std::atomic<bool> done = false;
        const std::int64_t before = PasswordsChecked();
        std::vector<std::jthread> flooders;
        for (int thread = 0; thread < flood.threads; ++thread) {
            flooders.emplace_back([&, thread] {
                while (!done) {
                    const auto [address, body] = flood.attempt(thread, attempts++);
                    Stranger().Post("/auth/code", body, {{"X-Forwarded-For", address}});
                }
            });
        }
        while (attempts < 2 * flood.threads || PasswordsChecked() - before < flood.checked) std::this_thread::yield();
        std::map<int, int> statuses;
        for (int attempt = 0; attempt < 8; ++attempt)
            ++statuses[Stranger().Post("/auth/code", Login("ann", "open sesame", false), home).status];
        int made = 0;
        for (int login = 0; login < flood.newLogins; ++login) {
            const json created = Login(fmt::format("new{}", login), "open sesame", true);
            made += Stranger().Post("/auth/code", created, home).status == 200;
        }
        done = true;
        EXPECT_EQ(statuses, (std::map<int, int>{{200, 8}})) << flood.threads << " from " << flood.attempt(0, 0).first;
        EXPECT_EQ(made, flood.newLogins) << flood.threads << " from " << flood.attempt(0, 0).first;
        flooders.clear();
        now += hour;
    }
}

// Hashes for the owner's login from its own network fill the network's places in the line, as neighbours guessing at
// it would, while the owner goes on trying far more often than its address's allowance.
TEST_P(Accounts, TriesThatTheLineTurnedAwayCostTheOwnerNothing) {
    ASSERT_EQ(Stranger().Post("/auth/code", Login("ann", "open sesame", true)).status, 200);
    const Headers home{{"X-Forwarded-For", "192.0.2.7"}};
    const HashingFor neighbours{NetworkOf(OriginOf({.headers = home})), "ann"};
    std::atomic<bool> done = false;
    std::vector<std::jthread> holders;
    for (int holder = 0; holder < 16; ++holder) {
        holders.emplace_back([&] {
            while (!done) {
                try {
                    HashPassword("open sesame", neighbours);
                } catch (const Refusal&) {
                }
            }
        });
    }
    // By the seconds that each refusal asks the owner to wait: a full line asks for one.
    std::map<int, int> refusals;
    for (int attempt = 0; attempt < 60; ++attempt) {
        const Reply reply = Stranger().Post("/auth/code", Login("ann", "open sesame", false), home);
        if (reply.status != 200) ++refusals[reply.retryAfter];
    }
    done = true;
    holders.clear();
    EXPECT_GT(refusals[1], 30);
    EXPECT_EQ(refusals.size(), 1);
    EXPECT_EQ(Stranger().Post("/auth/code", Login("ann", "open sesame", false), home).status, 200);
}

// Every address of a burst guesses at once, and goes on for as long as it is let.
TEST_P(Accounts, ABurstFromManyAddressesWinsNoMoreGuesses) {
    const std::function<std::string(int)> bursts[] = {
        [](int address) { return fmt::format("{}.{}", address < 250 ? "198.51.100" : "203.0.113", address % 250); },
        [](int address) { return fmt::format("2001:db8:77:{:x}::1", address); },
    };
    const int addresses[] = {300, 1000};
    for (int burst = 0; burst < 2; ++burst) {
        const std::string name = fmt::format("ann{}", burst);
        ASSERT_EQ(Stranger().Post("/auth/code", Login(name, "open sesame", true)).status, 200);
        const std::int64_t before = PasswordsChecked();
        // Twice within the ten minutes.
        for (int round = 0; round < 2; ++round) {
            std::latch start(addresses[burst]);
            std::vector<std::jthread> guessers;
            for (int address = 0; address < addresses[burst]; ++address) {
                guessers.emplace_back([&, address] {
                    const Headers forwarded{{"X-Forwarded-For", bursts[burst](address)}};
                    start.arrive_and_wait();
                    // A full line asks for a second; any longer wait is a limit on this address.
                    for (int guess = 0; guess < 15; ++guess) {
                        if (Stranger().Post("/auth/code", Login(name, "guess", false), forwarded).retryAfter > 1) break;
                    }
                });
            }
            guessers.clear();
            now += 4 * minute;
        }
        const std::int64_t checked = PasswordsChecked() - before;
        EXPECT_GE(checked, 30) << addresses[burst];
        EXPECT_LE(checked, 90) << addresses[burst];
        now += 10 * minute;
    }
}

std::int64_t ResidentBytes() {
    std::int64_t pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return pages * sysconf(_SC_PAGESIZE);
}

// Tries at new names from new /64s are answered at once, and each would leave its name and its address behind.
TEST_P(Accounts, TriesAtNamesThatDoNotExistLeaveTheLimitsBounded) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer holds freed memory back, so the resident size says nothing of the tables";
#endif
    std::atomic<int> attempts = 0;
    const auto tries = [&](int count) {
        std::vector<std::jthread> triers;
        for (int thread = 0; thread < 8; ++thread) {
            triers.emplace_back([&] {
                for (int attempt = attempts++; attempt < count; attempt = attempts++) {
                    const Headers forwarded{
                        {"X-Forwarded-For", fmt::format("2001:db8:{:x}:{:x}::1", attempt >> 16, attempt & 0xffff)}};
                    const json login = Login(fmt::format("{:096}", attempt), "open sesame", false);
                    EXPECT_EQ(Stranger().Post("/auth/code", login, forwarded).status, 401);
                }
            });
        }
    };
    // What is made once, and what the allocator keeps at hand.
    tries(20'000);
    const std::int64_t before = ResidentBytes();
    tries(320'000);
    EXPECT_LT(ResidentBytes() - before, 24 << 20);
}

// How many of so many tries the key is let.
int Spends(RateLimit& limit, const std::string& key, int tries = 10) {
    int spent = 0;
    try {
        for (; spent < tries; ++spent) limit.Spend(key, 0);
    } catch (const Refusal&) {
    }
    return spent;
}

// A table of four keys, passed by a stream of new ones.
TEST(AccountLimits, ForgettingKeysNeverLetsOneTryMore) {
    RateLimit limit(3, minute, 4);
    for (int key = 0; key < 1000; ++key) limit.Check(fmt::format("checked {}", key), 0);
    EXPECT_EQ(Spends(limit, "spent"), 3);
    for (int key = 0; key < 1000; ++key) Spends(limit, fmt::format("once {}", key), 1);
    EXPECT_EQ(Spends(limit, "spent"), 0);
    EXPECT_LE(Spends(limit, "new"), 3);
}

// Strangers spend every try of more new keys than the table keeps, then one try of as many more, so that it has to
// forget: the owner, who has tried once, and a newcomer keep every try of theirs.
TEST(AccountLimits, ForgettingOthersRefusesNoKeyThatHasTriesLeft) {
    for (const int strangers : {65'600, 131'200}) {
        RateLimit limit(30, 10 * minute);
        EXPECT_EQ(Spends(limit, "owner", 1), 1);
        int refused = 0;
        for (int key = 0; key < strangers; ++key) refused += Spends(limit, fmt::format("spent {}", key), 30) < 30;
        for (int key = 0; key < strangers; ++key) refused += Spends(limit, fmt::format("once {}", key), 1) < 1;
        EXPECT_EQ(refused, 0) << strangers;
        EXPECT_GE(Spends(limit, "owner", 30), 29) << strangers;
        EXPECT_EQ(Spends(limit, "newcomer", 30), 30) << strangers;
    }
}

// To make a table of four keys forget one that has spent all of its tries, others must first spend as much on each of
// the three others that it keeps; the owner of a key that has tries left is never refused for what others did.
TEST(AccountLimits, WinningBackAKeysTriesCostsAsMuchOnOthers) {
    for (const int others : {1, 2}) {
        RateLimit limit(3, minute, 4);
        ASSERT_EQ(Spends(limit, "spent", 3), 3);
        for (int key = 0; key < 100; ++key) Spends(limit, fmt::format("short {}", key), others);
        EXPECT_EQ(Spends(limit, "spent"), 0) << others;
    }
    RateLimit limit(3, minute, 4);
    ASSERT_EQ(Spends(limit, "spent", 3), 3);
    for (int key = 0; key < 3; ++key) ASSERT_EQ(Spends(limit, fmt::format("spent {}", key), 3), 3);
    EXPECT_EQ(Spends(limit, "spent"), 0);
    EXPECT_EQ(Spends(limit, "new", 1), 1);
    EXPECT_EQ(Spends(limit, "spent"), 3);
}

TEST_P(Accounts, ANewPasswordHasEightCharactersOrMore) {
    const std::pair<const char*, int> passwords[] = {
        {"pw", 400}, {"seven 7", 400}, {"일곱글자비밀번", 400}, {"eight 88", 200}, {"여덟글자비밀번호", 200},
    };
    int account = 0;
    for (const auto& [password, status] : passwords) {
        const Reply reply = Stranger().Post("/auth/code", Login(fmt::format("new{}", ++account), password, true));
        EXPECT_EQ(reply.status, status) << password;
        EXPECT_EQ(reply.body.value("error", ""), status == 400 ? "a password needs 8 characters or more" : "");
    }
    // A login made before there was a minimum keeps signing in.
    ASSERT_EQ(Stranger().Post("/auth/code", Login("old", "open sesame", true)).status, 200);
    RunInStore("UPDATE logins SET password_hash = $1 WHERE name = 'old'", {HashPassword("pw", {})});
    EXPECT_EQ(Stranger().Post("/auth/code", Login("old", "pw", false)).status, 200);
}

TEST_P(Accounts, EachLoginAsksForCodesAtAnHourlyRateAndTheExpiredOnesGo) {
    const json created = Stranger().Post("/auth/code", Login("Ann", "open sesame", true)).body;
    const json device{{"deviceKey", created.at("deviceKey")}};
    const Headers outside{{"X-Forwarded-For", "192.0.2.1"}};
    for (int code = 0; code < 30; ++code) ASSERT_EQ(Stranger().Post("/auth/code", device, outside).status, 200);
    const Reply refused = Stranger().Post("/auth/code", device, outside);
    EXPECT_EQ(refused.status, 429);
    EXPECT_EQ(refused.retryAfter, 60 * 60);
    // A login that may have no code costs no hash either.
    const std::int64_t checked = PasswordsChecked();
    EXPECT_EQ(Stranger().Post("/auth/code", Login("Ann", "open sesame", false), outside).retryAfter, 60 * 60);
    EXPECT_EQ(PasswordsChecked(), checked);
    EXPECT_EQ(Stranger().Post("/auth/code", device).status, 200);
    EXPECT_EQ(CountRows("SELECT count(*) FROM codes"), 32);

    now += 2 * minute;
    ASSERT_EQ(Stranger().Post("/auth/code", Login("Bob", "open sesame", true)).status, 200);
    EXPECT_EQ(CountRows("SELECT count(*) FROM codes"), 1);
    now += hour;
    EXPECT_EQ(Stranger().Post("/auth/code", device, outside).status, 200);
}

// Each of these is refused or allowed as one, so a table says which statuses they give.
std::vector<int> Statuses(const Player& player, const std::string& other) {
    return {player.Post("/fn/getTime", {}).status,
            player.Get(player.Record()).status,
            player.Get("common-dynamic/1/BossData").status,
            player.Get("unique-static-a/UserDataMin/" + other).status,
            player.Get("rank/ranklist?orderBy=$key&last=10").status,
            player.Post("/analytics", json::array({{{"name", "ses_start"}}})).status,
            player.Call("battle/load", {{"gameMode", 0}}).status,
            player.Put(player.Record(), {{"DeviceID", "d"}}),
            Watcher(player, player.Record() + "/DeviceID").Status()};
}

TEST_P(Accounts, AnOlderSignInOnlyLearnsThatItIsOne) {
    const Player older = SignIn("ann");
    const Player bob = SignIn("bob");
    ASSERT_EQ(bob.Put("unique-static-a/UserDataMin/" + bob.uid, SampleSummary()), 200);
    ASSERT_EQ(older.Put(older.Record(), {{"DeviceID", "phone"}}), 200);
    const Player newer = SignIn("ann");
    EXPECT_EQ(Statuses(older, bob.uid), (std::vector{423, 423, 423, 423, 423, 423, 423, 423, 200}));
    EXPECT_EQ(Statuses(newer, bob.uid), (std::vector{200, 200, 200, 200, 200, 200, 200, 200, 200}));
}

TEST_P(Accounts, ABanLeavesOnlyWhatTheGameReadsToShowIt) {
    const Player older = SignIn("ann");
    const Player ann = SignIn("ann");
    const json created = Stranger().Post("/auth/code", Login("Ann", "open sesame", true)).body;
    ASSERT_EQ(ann.Post("/auth/link", created).status, 200);
    const json unused = Stranger().Post("/auth/code", {{"deviceKey", created.at("deviceKey")}}).body;
    const Player bob = SignIn("bob");
    ASSERT_EQ(bob.Put("unique-static-a/UserDataMin/" + bob.uid, SampleSummary()), 200);
    ASSERT_EQ(ann.Put(ann.Record(), {{"DeviceID", "phone"}}), 200);
    ASSERT_EQ(backend->Put("unique-static-a", "UserData/" + ann.uid + "/Banned", "true").status, 200);

    EXPECT_EQ(Statuses(ann, bob.uid), (std::vector{200, 200, 200, 403, 403, 403, 403, 403, 403}));
    EXPECT_EQ(ann.Get(ann.Record() + "/Banned").body, true);
    EXPECT_EQ(older.Get(older.Record()).status, 401);
    EXPECT_EQ(Stranger().Post("/auth/signin", unused).status, 401);
}

TEST_P(Accounts, AnOperatorEndsEverySignInOfAPlayer) {
    const Player ann = SignIn("ann");
    const json created = Stranger().Post("/auth/code", Login("Ann", "open sesame", true)).body;
    ASSERT_EQ(ann.Post("/auth/link", created).status, 200);
    const json code = Stranger().Post("/auth/code", Login("Ann", "open sesame", false)).body;
    const Player second{backend.get(), ann.uid, Stranger().Post("/auth/signin", code).body.at("token")};
    const Player bob = SignIn("bob");
    const json unused = Stranger().Post("/auth/code", {{"deviceKey", code.at("deviceKey")}}).body;

    ASSERT_EQ(backend->SignOut(ann.uid).status, 200);
    EXPECT_EQ(Stranger().Post("/auth/signin", unused).status, 401);
    EXPECT_EQ(ann.Get(ann.Record()).status, 401);
    EXPECT_EQ(second.Get(ann.Record()).status, 401);
    for (const json& login : {created, code})
        EXPECT_EQ(Stranger().Post("/auth/code", {{"deviceKey", login.at("deviceKey")}}).status, 401);
    EXPECT_EQ(bob.Get(bob.Record()).status, 200);
    EXPECT_EQ(backend->SignOut("nobody").status, 404);
    // Nor does the install key of the device that made the account open it: it has a login, which needs its password.
    EXPECT_EQ(Stranger().Post("/auth/anonymous", {{"installKey", "ann" + std::string(32, '.')}}).status, 409);
}

TEST(AccountSecrets, NoneIsStoredInTheClear) {
    const TempFolder folder;
    Backend backend({BuildFolder() / "content", folder.path});
    const Player ann = Player::SignIn(backend, "install-key");
    const json code = ann.Post("/auth/code", Login("findable", "open sesame", true)).body;

    std::ostringstream files;
    for (const auto& file : std::filesystem::directory_iterator(folder.path))
        files << std::ifstream(file.path()).rdbuf();
    const std::string stored = files.str();
    ASSERT_NE(stored.find("findable$argon2id$"), std::string::npos);
    for (const std::string secret :
         json{"install-key", "open sesame", ann.token, code.at("code"), code.at("deviceKey")}) {
        EXPECT_EQ(stored.find(secret), std::string::npos) << secret;
    }
}

}  // namespace
}  // namespace backend::test

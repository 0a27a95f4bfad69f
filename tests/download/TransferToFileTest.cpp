/*
 * Drives transferToFile against a live loopback server or a local file and checks the result
 * fields, the file left on disk and the progress reports. The fixture builds a pack and keeps its
 * bytes for comparison; tests that go over HTTPS start their own server, and a first part in the
 * URL path such as drop, slow or stall picks its behaviour. Transfers block their caller, so the
 * tests for cancelling and for parallel downloads put them on worker threads and read the results
 * after joining.
 */
#include "Classes/Download/TransferToFile.h"
#include "Classes/Download/ZipArchive.h"
#include "tests/download/PackServer.h"
#include "tests/download/ScratchFolder.h"
#include "tests/download/TestFiles.h"
#include "tools/packgen/ZipWriter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr std::size_t kPictureBytes = 300 * 1024; // big enough to cut in the middle

class TransferToFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With no scratch folder its path is empty and `certificates` would be "/certs", at the
        // root of the disk. A fatal failure here keeps the test body from running.
        ASSERT_FALSE(scratch.path().empty());
        ASSERT_TRUE(PackServer::makeCertificates(certificates));
        fs::create_directory(served);
        ZipWriter zip(served + "/Level_Circus.zip");
        ASSERT_TRUE(zip.addFolder("Level_Circus/"));
        ASSERT_TRUE(zip.addFile("Level_Circus/lvl_Circus.png", noise(kPictureBytes, 7)));
        ASSERT_TRUE(zip.close());
        pack = readFile(served + "/Level_Circus.zip");
    }

    PackServer::Options serverOptions(PackServer::Certificate certificate = PackServer::Certificate::Good) {
        PackServer::Options options;
        options.root = served;
        options.certificateFolder = certificates;
        options.certificate = certificate;
        options.lifetimeSeconds = 30;
        return options;
    }

    TransferResult fetch(const std::string& url, const TransferProgress& progress = {},
                         const TransferLimits& limits = {}) {
        return transferToFile({url, target, PackServer::caBundle(certificates), limits}, progress);
    }

    // Declared first because the paths below are built from it. It is also destroyed after them,
    // when a test's local server has already gone.
    ScratchFolder scratch;
    std::string certificates = scratch / "certs";
    std::string served = scratch / "served";
    std::string target = scratch / "Level_Circus.zip";
    std::string pack;
};

TEST_F(TransferToFileTest, FetchesTheWholePackWithProgress) {
    PackServer server(serverOptions());
    ASSERT_TRUE(server.running());
    std::int64_t lastTotal = 0;
    std::int64_t lastNow = 0;
    const TransferResult result =
        fetch(server.url("Level_Circus.zip"), [&](std::int64_t total, std::int64_t now) {
            EXPECT_GE(now, lastNow);
            lastTotal = total;
            lastNow = now;
            return true;
        });
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.httpStatus, 200);
    EXPECT_EQ(readFile(target), pack);
    EXPECT_EQ(lastTotal, static_cast<std::int64_t>(pack.size()));
    EXPECT_EQ(lastNow, lastTotal);
}

TEST_F(TransferToFileTest, CutConnectionLeavesNoPartialPackAndARetryStartsAfresh) {
    PackServer server(serverOptions());
    ASSERT_TRUE(server.running());
    // A leftover is planted so that its absence afterwards proves a deletion, not merely that
    // nothing was written.
    writeFile(target, "the start of a pack a killed run left behind");
    const TransferResult cut = fetch(server.url("drop/Level_Circus.zip"));
    EXPECT_FALSE(cut.ok);
    EXPECT_FALSE(fs::exists(target)) << "the partial pack is deleted";

    writeFile(target, "the start of a pack a killed run left behind");
    const TransferResult retry = fetch(server.url("Level_Circus.zip"));
    ASSERT_TRUE(retry.ok) << retry.error;
    EXPECT_EQ(readFile(target), pack) << "nothing of the leftover stays in front of the new copy";
}

TEST_F(TransferToFileTest, ServerFaultsAreFailures) {
    struct Case {
        const char* name;
        PackServer::Certificate certificate;
        const char* path;
        long status;
    };
    // The status shows how far a transfer got: 404 and 200 arrive with the headers, so a body cut
    // later still reports 200, while a rejected certificate ends it before any HTTP answer and
    // leaves 0.
    const Case cases[] = {
        {"missing pack", PackServer::Certificate::Good, "404/Level_Circus.zip", 404},
        {"connection cut mid-body", PackServer::Certificate::Good, "drop/Level_Circus.zip", 200},
        {"certificate for another host", PackServer::Certificate::WrongHost, "Level_Circus.zip", 0},
        {"certificate from an unknown CA", PackServer::Certificate::Untrusted, "Level_Circus.zip", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(target);
        // The certificate is fixed when the server starts, so each case needs its own server.
        PackServer server(serverOptions(c.certificate));
        ASSERT_TRUE(server.running());
        const TransferResult result = fetch(server.url(c.path));
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.cancelled);
        EXPECT_FALSE(result.error.empty());
        EXPECT_EQ(result.httpStatus, c.status);
        EXPECT_FALSE(fs::exists(target)) << "no partial pack is left";
    }
}

TEST_F(TransferToFileTest, LimitsStopATransferAndDeleteWhatArrived) {
    struct Case {
        const char* name;
        const char* path;
        TransferLimits limits;
        const char* error; // part of the log line
    };
    // The cases are set so that one limit trips at a time. With 1000 bytes allowed, the pack of
    // over 307200 bytes is too large, whether its size is announced or not. 1 << 20 is 1048576,
    // above the pack's size, so the last two run into the speed floor (100000 wanted, 2000 sent,
    // for 1 second) or the 1-second deadline, where a floor of 0 cannot trip.
    const auto limits = [](std::int64_t maxBytes, long lowSpeed, long lowSpeedSeconds, long deadline) {
        return TransferLimits{maxBytes, lowSpeed, lowSpeedSeconds, deadline};
    };
    // The server sends 2000 bytes a second, so the 300 KB pack would take minutes.
    const Case cases[] = {
        {"announced size over the limit", "Level_Circus.zip", limits(1000, 0, 0, 30), "larger than 1000"},
        {"unannounced size over the limit", "unsized/Level_Circus.zip", limits(1000, 0, 0, 30),
         "larger than 1000"},
        {"trickle under the speed floor", "slow/Level_Circus.zip", limits(1 << 20, 100000, 1, 30),
         "too slow"},
        {"past the deadline", "slow/Level_Circus.zip", limits(1 << 20, 0, 0, 1), "timed out"},
    };
    PackServer::Options options = serverOptions();
    options.slowBytesPerSecond = 2000;
    PackServer server(options);
    ASSERT_TRUE(server.running());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TransferResult result = fetch(server.url(c.path), {}, c.limits);
        EXPECT_FALSE(result.ok);
        // Any failure would clear `ok`; the text shows that the intended limit stopped the
        // transfer.
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
        EXPECT_FALSE(fs::exists(target));
    }
}

TEST_F(TransferToFileTest, PageInsteadOfThePackArrivesButDoesNotOpen) {
    PackServer server(serverOptions());
    ASSERT_TRUE(server.running());
    const TransferResult result = fetch(server.url("notzip/Level_Circus.zip"));
    EXPECT_TRUE(result.ok) << "a 200 answer is a finished transfer";
    ZipArchive archive;
    // The transfer reports success whatever the body is, so a wrong one is first noticed on
    // opening.
    EXPECT_FALSE(archive.UnzipOpenFile(target.c_str()));
}

TEST_F(TransferToFileTest, CancelStopsAStalledTransfer) {
    PackServer server(serverOptions());
    ASSERT_TRUE(server.running());
    // `mutex` guards sizeKnown; `cancel` is atomic because the worker reads it without the lock.
    // `result` has no guard and may be read only after the join.
    std::mutex mutex;
    std::condition_variable headersSeen;
    bool sizeKnown = false;
    std::atomic<bool> cancel = false;
    TransferResult result;
    std::thread worker([&] {
        result = fetch(server.url("stall/Level_Circus.zip"), [&](std::int64_t total, std::int64_t) {
            // A total of 0 means the size is not known yet. Waiting for a real total makes the
            // cancel hit a transfer under way rather than a connection still being set up.
            if (total > 0) {
                std::lock_guard lock(mutex);
                sizeKnown = true;
                headersSeen.notify_one();
            }
            // Returning false is the request to stop, so a cancel takes effect at the next report,
            // which has to come even while no bytes arrive.
            return !cancel;
        });
    });
    {
        std::unique_lock lock(mutex);
        // The predicate covers a notify that came before this wait, and spurious wakeups.
        headersSeen.wait(lock, [&] { return sizeKnown; });
    }
    cancel = true;
    worker.join(); // the server lives 30 s: without the cancel this ends as a cut connection
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.cancelled) << result.error;
}

TEST_F(TransferToFileTest, FetchesFromALocalFolder) {
    const TransferResult result = fetch("file://" + served + "/Level_Circus.zip");
    ASSERT_TRUE(result.ok) << result.error;
    // No HTTP exchange takes place, so 0 goes with a success here; `ok` decides, not the status.
    EXPECT_EQ(result.httpStatus, 0);
    EXPECT_EQ(readFile(target), pack);
    EXPECT_FALSE(fetch("file://" + served + "/Level_Meow.zip").ok);
}

TEST_F(TransferToFileTest, RefusesEveryOtherScheme) {
    PackServer server(serverOptions());
    ASSERT_TRUE(server.running());
    const std::string port = std::to_string(server.port());
    // A live server holds this port, so a closed port cannot explain the failures. The last URL
    // has no scheme at all and is expected to fail too, not to be completed with a guessed one.
    for (const std::string& url :
         {"http://127.0.0.1:" + port + "/Level_Circus.zip", "ftp://127.0.0.1:" + port + "/x",
          "ftps://127.0.0.1:" + port + "/x", "gopher://127.0.0.1:" + port + "/x",
          "dict://127.0.0.1:" + port + "/x", "scp://127.0.0.1:" + port + "/x",
          "ldap://127.0.0.1:" + port + "/x", "127.0.0.1:" + port + "/Level_Circus.zip"}) {
        SCOPED_TRACE(url);
        const TransferResult result = fetch(url);
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.httpStatus, 0);
    }
    // readFile gives an empty string for a missing file too, so this accepts either no file or an
    // empty one.
    EXPECT_EQ(readFile(target).size(), 0u);
}

TEST_F(TransferToFileTest, FileThatCannotBeWrittenIsAFailure) {
    const std::string url = "file://" + served + "/Level_Circus.zip";
    // The two paths fail at different steps: /dev/full opens but refuses writes for lack of space,
    // while the second lies in a folder that does not exist and cannot be opened.
    for (const std::string& path : {std::string("/dev/full"), scratch / "missing/Level_Circus.zip"}) {
        SCOPED_TRACE(path);
        const TransferResult result = transferToFile({url, path, {}, {}}, {});
        EXPECT_FALSE(result.ok);
        EXPECT_FALSE(result.error.empty());
    }
}

TEST_F(TransferToFileTest, TwoTransfersAtOnceEachReportTheirOwnProgress) {
    ZipWriter zip(served + "/Level_Meow.zip");
    ASSERT_TRUE(zip.addFolder("Level_Meow/"));
    // Half the picture size gives the packs different totals, about 300 KB and 150 KB, so a report
    // sent to the wrong callback shows up in lastTotal.
    ASSERT_TRUE(zip.addFile("Level_Meow/lvl_Meow.png", noise(kPictureBytes / 2, 9)));
    ASSERT_TRUE(zip.close());
    PackServer::Options options = serverOptions();
    options.slowBytesPerSecond = 512 * 1024;
    PackServer server(options);
    ASSERT_TRUE(server.running());

    struct Fetch {
        std::string name;
        std::string file;
        std::int64_t lastTotal = 0;
        std::int64_t updates = 0;
        TransferResult result;
    };
    // Each worker writes its own element of this fixed array, so the references stay valid and no
    // lock is needed.
    Fetch fetches[2];
    fetches[0].name = "Level_Circus.zip";
    fetches[0].file = scratch / "circus.zip";
    fetches[1].name = "Level_Meow.zip";
    fetches[1].file = scratch / "meow.zip";
    std::vector<std::thread> workers;
    for (Fetch& f : fetches) {
        workers.emplace_back([&] {
            f.result =
                transferToFile({server.url("slow/" + f.name), f.file, PackServer::caBundle(certificates), {}},
                               [&](std::int64_t total, std::int64_t now) {
                                   // Reports at the start or at completion do not count, so the
                                   // check for more than one update needs at least two from the
                                   // middle.
                                   if (total > 0 && now > 0 && now < total)
                                       ++f.updates;
                                   f.lastTotal = total;
                                   return true;
                               });
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    for (Fetch& f : fetches) {
        SCOPED_TRACE(f.name);
        ASSERT_TRUE(f.result.ok) << f.result.error;
        EXPECT_EQ(readFile(f.file), readFile(served + "/" + f.name));
        EXPECT_EQ(f.lastTotal, static_cast<std::int64_t>(readFile(f.file).size()));
        EXPECT_GT(f.updates, 1) << "a steady transfer reports progress along the way";
    }
}

} // namespace

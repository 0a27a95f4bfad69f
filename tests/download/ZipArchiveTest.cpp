/*
 * Builds small zip packs in a scratch folder, unpacks them through ZipArchive and compares what
 * lands on disk with what the pack may leave there. The fixture's unpack() runs open, unpack and
 * close in that order, and the tests then read the flag it kept, the archive's count of unwritten
 * entries and the messages the listener recorded. Refused, damaged or unwritable entries are
 * counted while the others still land. An entry that cannot be opened, or a pack over its limits,
 * ends the walk and turns the flag false.
 */
#include "Classes/Download/ZipArchive.h"
#include "Classes/Download/ZipArchiveListener.h"
#include "tests/download/ScratchFolder.h"
#include "tests/download/TestFiles.h"
#include "tests/download/TestPacks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Every path under `root`, relative to it.
std::set<std::string> treeOf(const std::string& root) {
    // Folders are listed as well as files, without a trailing separator, so a stray empty folder
    // fails a comparison too. The set makes the result independent of the order in which the file
    // system lists entries.
    std::set<std::string> tree;
    // The iterator does not descend into symbolic links to folders by default, and it throws when
    // `root` does not exist.
    for (const auto& entry : fs::recursive_directory_iterator(root))
        tree.insert(fs::relative(entry.path(), root).string());
    return tree;
}

// Keeps each message as a string of its own, so tests can look at them after the unpack call has
// returned.
struct RecordingListener : ZipArchiveListener {
    void ErrorMessage(const char* text) override { errors.emplace_back(text); }
    void OverWriteNotice(const char* path) override { overwritten.emplace_back(path); }
    std::vector<std::string> errors;
    std::vector<std::string> overwritten;
};

// A name ending in a slash is a folder entry and carries no data. Two tests rely on the order of
// the two files: overwrite notices are expected in pack order.
const std::vector<PackEntry> kCircusPack = {
    {"Level_Circus/", ""},
    {"Level_Circus/a.png", "picture A"},
    {"Level_Circus/ui/", ""},
    {"Level_Circus/ui/b.layout.json", std::string(20000, 'b')},
};

// googletest builds a new fixture for each test, so a listener, prefix or limit set on the archive
// lasts until the end of that test and no further.
class ZipArchiveTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test unpacks into a
        // folder that was not made.
        ASSERT_FALSE(scratch.path().empty());
        ASSERT_TRUE(createFolder(out.c_str()));
    }

    // Opens `zipPath` and unpacks it into `out`; false when it does not open.
    bool unpack(const std::string& zipPath, bool overwrite = true) {
        if (!archive.UnzipOpenFile(zipPath.c_str()))
            return false;
        // The outcome goes into a member because the return value speaks only for opening and
        // closing. A walk that stops early still gives true here, so tests check `unpacked` or the
        // count separately.
        unpacked = archive.UnzipFileToOverWrite(out.c_str(), overwrite);
        return archive.UnzipCloseFile();
    }

    // Must stay the first member: `zip` and `out` are built from it, and members are initialised
    // in the order they are declared.
    ScratchFolder scratch;
    std::string zip = scratch / "pack.zip";
    std::string out = scratch / "out/"; // unpack folders end with a separator
    ZipArchive archive;
    RecordingListener listener;
    bool unpacked = false;
};

TEST_F(ZipArchiveTest, UnpacksFoldersAndFiles) {
    ASSERT_TRUE(writePack(zip, kCircusPack));
    ASSERT_TRUE(unpack(zip));
    EXPECT_TRUE(unpacked);
    EXPECT_EQ(archive.unwrittenEntryCount(), 0);
    EXPECT_EQ(treeOf(out), (std::set<std::string>{"Level_Circus", "Level_Circus/a.png", "Level_Circus/ui",
                                                  "Level_Circus/ui/b.layout.json"}));
    EXPECT_EQ(readFile(out + "Level_Circus/a.png"), "picture A");
    EXPECT_EQ(readFile(out + "Level_Circus/ui/b.layout.json"), std::string(20000, 'b'));
}

TEST_F(ZipArchiveTest, FilesWithoutTheirFolderEntriesGetTheirFolders) {
    // No folder entries at all, and the second file needs two levels below Level_Circus, so the
    // missing parents must be made one after another.
    ASSERT_TRUE(writePack(zip, {{"Level_Circus/a.png", "picture A"}, {"Level_Circus/ui/deep/b.json", "{}"}}));
    ASSERT_TRUE(unpack(zip));
    EXPECT_TRUE(unpacked);
    EXPECT_EQ(archive.unwrittenEntryCount(), 0);
    EXPECT_EQ(treeOf(out), (std::set<std::string>{"Level_Circus", "Level_Circus/a.png", "Level_Circus/ui",
                                                  "Level_Circus/ui/deep", "Level_Circus/ui/deep/b.json"}));
    EXPECT_EQ(readFile(out + "Level_Circus/ui/deep/b.json"), "{}");
}

TEST_F(ZipArchiveTest, ConfinedArchiveWritesOnlyUnderItsPrefix) {
    ASSERT_TRUE(writePack(zip, {{"Level_Circus/", ""},
                                {"Level_Circus/a.png", "A"},
                                {"UserDefault.sqlite", "the pack's record"},
                                {"UserDefault.sqlite-wal", "the pack's journal"},
                                {"Level_Meow/b.png", "another machine"},
                                {"Level_Circusx/c.png", "a look-alike"},
                                {"Level_Circus", "a file in the folder's place"}}));
    archive.setListener(&listener);
    // The closing slash is part of the prefix. It keeps out Level_Circusx/c.png, which shares the
    // letters, and the plain file named Level_Circus.
    archive.confineTo("Level_Circus/");
    ASSERT_TRUE(unpack(zip));
    // Of seven entries the folder and a.png land; the two UserDefault files, Level_Meow,
    // Level_Circusx and the bare Level_Circus make the five, with one error message each.
    EXPECT_EQ(archive.unwrittenEntryCount(), 5);
    EXPECT_EQ(listener.errors.size(), 5u);
    EXPECT_EQ(treeOf(out), (std::set<std::string>{"Level_Circus", "Level_Circus/a.png"}));
}

TEST_F(ZipArchiveTest, SecondEntryForAPathIsRefusedTheFirstStays) {
    // The third and fourth spellings differ as text but name the same file once "." and the empty
    // part are dropped, so comparing raw names would miss them. Three of the four files are
    // refused.
    ASSERT_TRUE(writePack(zip, {{"Level_Circus/", ""},
                                {"Level_Circus/a.png", "first"},
                                {"Level_Circus/a.png", "second"},
                                {"Level_Circus/./a.png", "third"},
                                {"Level_Circus//a.png", "fourth"}}));
    ASSERT_TRUE(unpack(zip));
    EXPECT_EQ(archive.unwrittenEntryCount(), 3);
    EXPECT_EQ(readFile(out + "Level_Circus/a.png"), "first");
}

TEST_F(ZipArchiveTest, PathThroughASymbolicLinkIsRefused) {
    const std::string elsewhere = scratch / "elsewhere";
    ASSERT_TRUE(createFolder(elsewhere.c_str()));
    // The link already stands where the pack's folder would go. Following it would put both files
    // into `elsewhere`, outside the unpack folder, which is why that folder must stay empty.
    fs::create_directory_symlink(elsewhere, out + "Level_Circus");
    ASSERT_TRUE(writePack(zip, {{"Level_Circus/a.png", "A"}, {"Level_Circus/ui/b.png", "B"}}));
    ASSERT_TRUE(unpack(zip));
    EXPECT_EQ(archive.unwrittenEntryCount(), 2);
    EXPECT_TRUE(fs::is_empty(elsewhere));
}

TEST_F(ZipArchiveTest, PackOverItsLimitsStopsTheWalk) {
    PackLimits fewEntries;
    fewEntries.maxEntries = 3;
    PackLimits fewBytes; // room for the first two files, not the third
    // Raised above the ratio of the zeros, so that the byte limit is the one that stops this case.
    fewBytes.maxEntryRatio = 2000;
    // 2,252,800 bytes. The first two files take 102,400 + 2,097,152 = 2,199,552 and fit; the third
    // would bring the total to 2,301,952.
    fewBytes.maxUnpackedBytes = 2200 * 1024;
    struct Case {
        const char* name;
        PackLimits limits;
        std::int64_t unwritten;
        std::set<std::string> tree;
    };
    // A folder, 100 KB that deflate cannot shrink, 2 MB of zeros (a ratio near
    // 1000), 100 KB more.
    const std::vector<PackEntry> entries = {{"Level_Circus/", ""},
                                            {"Level_Circus/a.png", noise(100 * 1024, 1)},
                                            {"Level_Circus/zeros.bin", std::string(2 << 20, '\0')},
                                            {"Level_Circus/c.png", noise(100 * 1024, 2)}};
    // The unwritten count takes in the entry that broke the limit and those after it. Too many
    // entries is found before anything is written, so all four count and the tree is empty; the
    // ratio stops at the zeros, leaving two; the byte limit stops at c.png, leaving one.
    const Case cases[] = {
        {"more entries than allowed", fewEntries, 4, {}},
        {"an entry far beyond the ratio", PackLimits{}, 2, {"Level_Circus", "Level_Circus/a.png"}},
        {"more bytes than allowed",
         fewBytes,
         1,
         {"Level_Circus", "Level_Circus/a.png", "Level_Circus/zeros.bin"}},
    };
    ASSERT_TRUE(writePack(zip, entries));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Files of the previous case would otherwise show up in this case's tree.
        fs::remove_all(out);
        ASSERT_TRUE(createFolder(out.c_str()));
        archive.setLimits(c.limits);
        archive.setListener(&listener);
        // Without this, an error from an earlier case would satisfy the check at the end of the
        // loop.
        listener.errors.clear();
        ASSERT_TRUE(unpack(zip));
        EXPECT_FALSE(unpacked);
        EXPECT_EQ(archive.unwrittenEntryCount(), c.unwritten);
        EXPECT_EQ(treeOf(out), c.tree);
        EXPECT_FALSE(listener.errors.empty());
    }
    // The zeros alone fit when the limits allow them.
    PackLimits generous;
    generous.maxEntryRatio = 2000;
    archive.setLimits(generous);
    fs::remove_all(out);
    ASSERT_TRUE(createFolder(out.c_str()));
    ASSERT_TRUE(unpack(zip));
    EXPECT_TRUE(unpacked);
    EXPECT_EQ(archive.unwrittenEntryCount(), 0);
}

TEST_F(ZipArchiveTest, SecondUnpackOverwritesAndAnnouncesEachFile) {
    ASSERT_TRUE(writePack(zip, kCircusPack));
    ASSERT_TRUE(unpack(zip));
    // Different content makes the overwrite visible; an untouched file would fail the next read.
    writeFile(out + "Level_Circus/a.png", "stale");

    archive.setListener(&listener);
    ASSERT_TRUE(unpack(zip, /*overwrite=*/true));
    EXPECT_TRUE(listener.overwritten.empty()) << "overwrite true overwrites silently";
    EXPECT_EQ(readFile(out + "Level_Circus/a.png"), "picture A");

    writeFile(out + "Level_Circus/a.png", "stale");
    ASSERT_TRUE(unpack(zip, /*overwrite=*/false));
    // Notices carry the full target path and come for files only: the two folders that already
    // exist are not announced. As the next check shows, the notice does not hold the write back.
    EXPECT_EQ(listener.overwritten,
              (std::vector<std::string>{out + "Level_Circus/a.png", out + "Level_Circus/ui/b.layout.json"}));
    EXPECT_EQ(readFile(out + "Level_Circus/a.png"), "picture A");
    EXPECT_EQ(archive.unwrittenEntryCount(), 0);
}

TEST_F(ZipArchiveTest, FindsTheArchiveBehindLeftoverBytes) {
    // What a retry leaves: part of a broken earlier download, then the pack.
    ASSERT_TRUE(writePack(zip, kCircusPack));
    const std::string pack = readFile(zip);
    // The pack's own offsets count from its first byte, so here each is short by half the pack's
    // size. The reader has to work out that shift, and must not take the broken half's local
    // headers for the archive.
    writeFile(zip, pack.substr(0, pack.size() / 2) + pack);
    ASSERT_TRUE(unpack(zip));
    EXPECT_TRUE(unpacked);
    EXPECT_EQ(archive.unwrittenEntryCount(), 0);
    EXPECT_EQ(readFile(out + "Level_Circus/ui/b.layout.json"), std::string(20000, 'b'));
}

TEST_F(ZipArchiveTest, RefusesEveryNameThatLeavesTheFolder) {
    const std::string absolute = scratch / "absolute.txt";
    // Covers both separators, folder entries, absolute and rooted names and a drive letter. The
    // last name leads back to the unpack folder itself and is refused as well.
    const std::vector<std::string> hostile = {
        "../up.txt",     "Level_Circus/../../up2.txt",
        "..\\up3.txt",   "Level_Circus\\..\\..\\up4.txt",
        "../",           "Level_Circus/../../upfolder/",
        absolute,        "\\rooted.txt",
        "C:\\drive.txt", "Level_Circus/..",
    };
    std::vector<PackEntry> entries = {{"Level_Circus/", ""}};
    for (const std::string& name : hostile)
        entries.push_back({name, "escaped"});
    // Comes after the refused names, so it lands only if the walk goes on past them.
    entries.push_back({"Level_Circus/kept.png", "kept"});
    ASSERT_TRUE(writePack(zip, entries));

    archive.setListener(&listener);
    ASSERT_TRUE(unpack(zip));
    EXPECT_TRUE(unpacked);
    EXPECT_EQ(archive.unwrittenEntryCount(), static_cast<std::int64_t>(hostile.size()));
    EXPECT_EQ(listener.errors.size(), hostile.size());
    // Looks at the whole scratch folder, not just `out`: "../up.txt" would land beside `out`, and
    // the absolute name points there too.
    EXPECT_EQ(treeOf(scratch.path()),
              (std::set<std::string>{"pack.zip", "out", "out/Level_Circus", "out/Level_Circus/kept.png"}));
}

TEST_F(ZipArchiveTest, NamesThatOnlyLookLikeParentsAreWritten) {
    // Only a part that is exactly ".." leads upwards. Two dots inside a longer name are ordinary
    // characters, and a "." part is dropped, so the last entry lands as Level_Circus/b.
    ASSERT_TRUE(writePack(zip, {{"Level_Circus/", ""},
                                {"Level_Circus/..a", "1"},
                                {"Level_Circus/a..", "2"},
                                {"Level_Circus/./b", "3"}}));
    ASSERT_TRUE(unpack(zip));
    EXPECT_EQ(archive.unwrittenEntryCount(), 0);
    EXPECT_EQ(readFile(out + "Level_Circus/..a"), "1");
    EXPECT_EQ(readFile(out + "Level_Circus/a.."), "2");
    EXPECT_EQ(readFile(out + "Level_Circus/b"), "3");
}

TEST_F(ZipArchiveTest, PathsUpTo511BytesAreWrittenLongerOnesRefused) {
    // Two nested folders of 200-byte names, then files sized to land the
    // whole target path on 511 and 512 bytes.
    const std::string outer = std::string(200, 'o') + "/";
    const std::string inner = outer + std::string(200, 'i') + "/";
    // The bytes left for the file name. With an `out` of 40 bytes and the 402 of `inner`, 511 - 40
    // - 402 leaves 69.
    const std::size_t room = ZipArchive::kMaxPathBytes - out.size() - inner.size();
    ASSERT_GT(room, 1u) << "scratch folder path too long for this test";
    const std::string fits = inner + std::string(room, 'f');
    const std::string tooLong = inner + std::string(room + 1, 'g');
    ASSERT_EQ((out + fits).size(), 511u);
    ASSERT_TRUE(writePack(zip, {{outer, ""}, {inner, ""}, {fits, "fits"}, {tooLong, "too long"}}));

    ASSERT_TRUE(unpack(zip));
    EXPECT_EQ(archive.unwrittenEntryCount(), 1);
    EXPECT_EQ(readFile(out + fits), "fits");
    EXPECT_FALSE(fs::exists(out + tooLong));
}

TEST_F(ZipArchiveTest, DamagedEntryIsCountedAndLeavesNoFileTheOthersLand) {
    const std::string marker(4000, 'M');
    const std::string random = noise(4000, 3);
    ASSERT_TRUE(writePack(
        zip, {{"Level_Circus/", ""}, {"Level_Circus/noise.bin", random}, {"Level_Circus/ok.txt", marker}}));
    std::string bytes = readFile(zip);
    const std::size_t data = bytes.find(random.substr(0, 64)); // random data is stored as it is
    ASSERT_NE(data, std::string::npos);
    // XOR with a nonzero value is sure to change the byte. Its position lies well inside the 4000
    // bytes of data, so the headers stay intact and the entry opens; the damage shows only in its
    // checksum.
    bytes[data + 100] ^= 0x55;
    writeFile(zip, bytes);

    archive.setListener(&listener);
    ASSERT_TRUE(unpack(zip));
    EXPECT_EQ(archive.unwrittenEntryCount(), 1);
    EXPECT_FALSE(fs::exists(out + "Level_Circus/noise.bin"));
    EXPECT_EQ(readFile(out + "Level_Circus/ok.txt"), marker);
    EXPECT_FALSE(listener.errors.empty());
}

TEST_F(ZipArchiveTest, EntryThatCannotBeOpenedStopsTheWalkAndCountsTheRest) {
    ASSERT_TRUE(writePack(zip, {{"Level_Circus/", ""},
                                {"Level_Circus/a.png", "A"},
                                {"Level_Circus/lzma.png", "B"},
                                {"Level_Circus/c.png", "C"}}));
    // Mark the third entry as compressed with a method minizip cannot read
    // (14, LZMA) in both its local and its central header.
    std::string bytes = readFile(zip);
    const std::string name = "Level_Circus/lzma.png";
    // A zip holds each name twice, first in the local header before the data, then in the central
    // directory at the end. The name follows 30 fixed bytes in the local header and 46 in the
    // central one, hence the steps back to the signatures.
    const std::size_t local = bytes.find(name);
    const std::size_t central = bytes.find(name, local + 1);
    ASSERT_EQ(bytes.compare(local - 30, 4, "PK\x03\x04"), 0);
    ASSERT_EQ(bytes.compare(central - 46, 4, "PK\x01\x02"), 0);
    // The method is a two-byte little-endian field, at offset 8 here and 10 in the central header.
    // Writing the low byte is enough, as the high byte is already zero.
    bytes[local - 30 + 8] = 14;
    bytes[central - 46 + 10] = 14;
    writeFile(zip, bytes);

    ASSERT_TRUE(unpack(zip));
    EXPECT_FALSE(unpacked);
    EXPECT_EQ(archive.unwrittenEntryCount(), 2) << "the unreadable entry and the one after it";
    EXPECT_EQ(readFile(out + "Level_Circus/a.png"), "A");
    EXPECT_FALSE(fs::exists(out + "Level_Circus/c.png"));
}

TEST_F(ZipArchiveTest, WhatIsNotAZipDoesNotOpen) {
    writeFile(scratch / "page.html", "<html><body>Not Found</body></html>");
    writeFile(scratch / "empty", "");
    // An HTML page, an empty file, a path that does not exist and a folder: each must fail at
    // opening, before anything is written.
    for (const std::string& path : {scratch / "page.html", scratch / "empty", scratch / "missing.zip", out})
        EXPECT_FALSE(archive.UnzipOpenFile(path.c_str())) << path;
    EXPECT_TRUE(archive.UnzipCloseFile()) << "closing with nothing open is fine";
    EXPECT_TRUE(treeOf(out).empty());
}

TEST_F(ZipArchiveTest, EntryThatCannotBeWrittenIsCounted) {
    // A folder sits where the pack wants to write a file.
    ASSERT_TRUE(writePack(zip, kCircusPack));
    // This also makes Level_Circus, so the pack's own entry for it meets an existing folder. That
    // is no failure: only a.png is counted.
    fs::create_directories(out + "Level_Circus/a.png");
    ASSERT_TRUE(unpack(zip));
    EXPECT_EQ(archive.unwrittenEntryCount(), 1);
    EXPECT_EQ(readFile(out + "Level_Circus/ui/b.layout.json"), std::string(20000, 'b'));
}

} // namespace

TEST(CreateFolderTest, MakesOneLevelAndRemoveFileDeletes) {
    ScratchFolder scratch;
    EXPECT_TRUE(createFolder((scratch / "a").c_str()));
    EXPECT_FALSE(createFolder((scratch / "a").c_str())) << "already there";
    EXPECT_FALSE(createFolder((scratch / "b/c").c_str())) << "parents are not made";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is removed.
    std::ofstream(scratch / "a/f") << "x";
    EXPECT_TRUE(removeFile((scratch / "a/f").c_str()));
    // Removing a file that is already gone reports false.
    EXPECT_FALSE(removeFile((scratch / "a/f").c_str()));
    EXPECT_TRUE(fs::is_directory(scratch / "a"));
}

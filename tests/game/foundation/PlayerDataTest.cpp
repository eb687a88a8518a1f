// The wallet: its operations, their signals (raised before the save), and what
// reaches the save file when the disk, the file or its contents let us down.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>
#include <limits>

#include "engine/core/GameObject.h"
#include "game/foundation/DataManager.h"
#include "game/foundation/ItemIdentity.h"
#include "game/foundation/PlayerData.h"
#include "game/foundation/SignalHub.h"
#include "tests/engine/storage/NrbfTestSupport.h"
#include "tests/game/support/SaveFiles.h"
#include "tests/support/TestEngine.h"

using namespace game;
using testing_support::FileBytes;
using testing_support::WalletOnDisk;

namespace {

// Creates the folder first, because an output stream makes files but not directories. The stream
// is a temporary that closes at the end of its statement, so the bytes are on disk before a test
// goes on to load them.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Notes every wallet signal together with what the file held at that moment.
class WalletWatcher : public engine::Component {
  public:
    explicit WalletWatcher(std::filesystem::path file) : file_(std::move(file)) {}
    // The fixture steps one frame after adding this component so that it is subscribed before a
    // test body changes the wallet.
    void Start() override {
        SignalHub::OnCoinChanged.AddListener(this, &WalletWatcher::CoinChanged);
        SignalHub::OnItemChange.AddListener(this, &WalletWatcher::ItemChanged);
    }
    // Mirrors Start, so the hub's listener lists, which are reached statically, keep no entry for
    // a destroyed watcher.
    void OnDestroy() override {
        SignalHub::OnCoinChanged.RemoveListener(this, &WalletWatcher::CoinChanged);
        SignalHub::OnItemChange.RemoveListener(this, &WalletWatcher::ItemChanged);
    }
    // Reads the file inside the callback. The entry therefore shows the disk as it was when the
    // signal was raised, which is how a test can tell whether the save came before or after.
    void CoinChanged(int change) { heard.push_back({"coin " + std::to_string(change), WalletOnDisk(file_)}); }
    void ItemChanged() { heard.push_back({"items", WalletOnDisk(file_)}); }

    // In order of arrival: the signal's text, then the wallet the file held at that moment. Coin
    // entries carry the signed change, such as "coin -50"; item entries carry no detail.
    std::vector<std::pair<std::string, std::optional<PlayerDataModel>>> heard;

  private:
    std::filesystem::path file_;
};

// Gives each test an empty wallet in memory, the path of its save file and a watcher that is
// already listening. The order in the constructor matters: the path is needed by the watcher, and
// the wallet is loaded before anything listens.
class PlayerDataTest : public testing_support::EngineTest {
  protected:
    PlayerDataTest() : file_(DataManager::PathOf(PlayerData::FILE_KEY, PlayerData::FOLDER_KEY)) {
        PlayerData::Load();  // a fresh wallet: the folder is empty
        watcher_ = Make("watcher")->AddComponent<WalletWatcher>(file_);
        Step(0.016f);
    }
    // Replaces the whole wallet and writes it without raising either wallet signal. Tests can set
    // up a balance this way and still expect the first real change at heard[0].
    void SaveWallet(PlayerDataModel model) {
        PlayerData::SetData(std::move(model));
        PlayerData::Save();
    }
    // Lists whatever lies beside the save, so stray temporary files and files kept aside show up
    // in the count. The folder must exist, as directory_iterator throws otherwise, and the order
    // of entries is unspecified.
    std::vector<std::filesystem::path> FilesInSaveFolder() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(file_.parent_path()))
            files.push_back(entry.path());
        return files;
    }

    std::filesystem::path file_;
    WalletWatcher* watcher_ = nullptr;
};

}  // namespace

TEST_F(PlayerDataTest, FreshStartIsAnEmptyWalletAndWritesNothing) {
    engine::Log::Capture log;
    // Loads a second time because the fixture's own load ran before the log capture existed.
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Data(), PlayerDataModel{});
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "No file at " + file_.string()))
        << "a first start is not an error";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "No file at"));
}

TEST_F(PlayerDataTest, SpendCoinNeedsEnoughCoins) {
    SaveWallet({50, {}});
    // One coin more than the balance: the refusal changes nothing and raises no signal, so a
    // listener cannot show a purchase that did not happen.
    EXPECT_FALSE(PlayerData::SpendCoin(51));
    EXPECT_EQ(PlayerData::Data().coin, 50);
    EXPECT_TRUE(watcher_->heard.empty());

    // The boundary case: a price equal to the balance is accepted and leaves 0.
    EXPECT_TRUE(PlayerData::SpendCoin(50));
    EXPECT_EQ(PlayerData::Data().coin, 0);
    ASSERT_EQ(watcher_->heard.size(), 1u);
    EXPECT_EQ(watcher_->heard[0].first, "coin -50");
    EXPECT_EQ(WalletOnDisk(file_), (PlayerDataModel{0, {}}));
}

TEST_F(PlayerDataTest, EveryChangeIsSignalledBeforeItIsSaved) {
    SaveWallet({10, {{ItemIdentity::Key, 1}}});
    const PlayerDataModel before{10, {{ItemIdentity::Key, 1}}};
    PlayerData::AddCoin(25);
    EXPECT_EQ(WalletOnDisk(file_), (PlayerDataModel{35, {{ItemIdentity::Key, 1}}}));
    PlayerData::GainItem(ItemIdentity::Spray, 2);  // a kind not held yet
    PlayerData::GainItem(ItemIdentity::Key, 3);    // one already held
    const PlayerDataModel after{35, {{ItemIdentity::Key, 4}, {ItemIdentity::Spray, 2}}};
    EXPECT_EQ(PlayerData::Data(), after);
    EXPECT_EQ(WalletOnDisk(file_), after);

    ASSERT_EQ(watcher_->heard.size(), 3u);
    EXPECT_EQ(watcher_->heard[0].first, "coin 25");
    // The file still held 10 coins when the signal for +25 arrived. Had the save come first, this
    // entry would read 35.
    EXPECT_EQ(watcher_->heard[0].second, before);
    EXPECT_EQ(watcher_->heard[1].first, "items");
    // The coin change is on disk by now, but the 2 Spray being announced are not.
    EXPECT_EQ(watcher_->heard[1].second, (PlayerDataModel{35, {{ItemIdentity::Key, 1}}}));
    // The third signal finds the Spray saved and the Key count still at 1; the 3 extra keys reach
    // the file only after it, making 4.
    EXPECT_EQ(watcher_->heard[2].second,
              (PlayerDataModel{35, {{ItemIdentity::Key, 1}, {ItemIdentity::Spray, 2}}}));
}

TEST_F(PlayerDataTest, CoinsAndCountsStopAtTheEndsOfTheirRange) {
    constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
    constexpr auto kMin = std::numeric_limits<std::int32_t>::min();
    // Coins start 5 below the maximum, so adding 10 has room for only 5. Food is already full, so
    // one more must leave the count where it is instead of wrapping to a negative number.
    SaveWallet({kMax - 5, {{ItemIdentity::Food, kMax}}});
    PlayerData::AddCoin(10);
    PlayerData::GainItem(ItemIdentity::Food, 1);
    EXPECT_EQ(PlayerData::Data().coin, kMax);
    EXPECT_EQ(PlayerData::Data().itemList.at(ItemIdentity::Food), kMax);
    SaveWallet({kMin + 1, {}});
    // One above the minimum, taking away 3 can move the balance by only 1, and the signal reports
    // -1.
    PlayerData::AddCoin(-3);
    EXPECT_EQ(PlayerData::Data().coin, kMin);
    // Three signals for three calls: the Food gain is still announced although its count could not
    // rise.
    ASSERT_EQ(watcher_->heard.size(), 3u);
    EXPECT_EQ(watcher_->heard[0].first, "coin 5");  // the change actually made
    EXPECT_EQ(watcher_->heard[2].first, "coin -1");
    EXPECT_EQ(WalletOnDisk(file_), (PlayerDataModel{kMin, {}}));
}

TEST_F(PlayerDataTest, SavedWalletLoadsBackIncludingAShrunkList) {
    SaveWallet({300, {{ItemIdentity::Soda, 1}, {ItemIdentity::Key, 2}, {ItemIdentity::Spray, 4}}});
    // Edits the wallet in place through the reference that Data returns; this raises no signal and
    // reaches the disk only with the explicit Save below.
    PlayerData::Data().itemList.erase(ItemIdentity::Key);
    PlayerData::Save();
    const PlayerDataModel shrunk{300, {{ItemIdentity::Soda, 1}, {ItemIdentity::Spray, 4}}};
    // The whole file is the new graph: nothing of the longer old one is left after it.
    EXPECT_EQ(FileBytes(file_), nrbftest::Encode(shrunk.ToGraph()));
    // Empties the wallet in memory first, so what is compared after Load can only have come from
    // the file.
    PlayerData::SetData({});
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Data(), shrunk);
    EXPECT_EQ(FilesInSaveFolder().size(), 1u);
}

TEST_F(PlayerDataTest, FailedSaveKeepsTheOldFileAndTheChangeInMemory) {
    SaveWallet({10, {{ItemIdentity::Soda, 1}}});
    engine::Log::Capture log;
    {
        // A disk that fills up part way through the write.
        rlimit old{};
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit tiny = old;
        // Lowers only the soft limit. The hard limit stays as it was, which lets the process raise
        // the soft one again afterwards.
        tiny.rlim_cur = 64;
        // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. With
        // the signal ignored, the write returns an error instead and the save code gets to handle
        // it.
        auto oldHandler = signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tiny);
        PlayerData::AddCoin(5);
        // The limit holds for the whole process, so it is lifted before the checks and before the
        // next save.
        setrlimit(RLIMIT_FSIZE, &old);
        signal(SIGXFSZ, oldHandler);
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot save " + file_.string()));
    EXPECT_EQ(PlayerData::Data().coin, 15);
    // Memory has moved on to 15 while the file keeps the last complete wallet of 10.
    EXPECT_EQ(WalletOnDisk(file_), (PlayerDataModel{10, {{ItemIdentity::Soda, 1}}}));
    EXPECT_EQ(FilesInSaveFolder().size(), 1u) << "no temporary file left behind";

    // The next successful save also carries the change that failed to reach the disk: 10 + 5 + 1 =
    // 16.
    PlayerData::AddCoin(1);
    EXPECT_EQ(WalletOnDisk(file_), (PlayerDataModel{16, {{ItemIdentity::Soda, 1}}}));
}

TEST_F(PlayerDataTest, UnusableFilesAreKeptAsideBeforeAFreshWalletIsUsed) {
    engine::NrbfGraph otherRoot = PlayerDataModel{1, {}}.ToGraph();
    auto& root = std::get<engine::NrbfClass>(otherRoot.objects[otherRoot.root]);
    // The class description is held through a shared pointer, so the rename is made on a copy,
    // which then replaces the root's pointer. The graph stays well formed and differs only in the
    // name of its root type.
    auto info = std::make_shared<engine::NrbfClassInfo>(*root.info);
    info->name = "Assets.Scripts.Core.DataStorages.Settings";
    root.info = info;
    std::vector<std::uint8_t> truncated =
        nrbftest::Encode(PlayerDataModel{77, {{ItemIdentity::Key, 1}}}.ToGraph());
    // Keeps the genuine beginning of a save, so the loader has to notice the missing rest and not
    // just a wrong start.
    truncated.resize(truncated.size() / 2);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"not our format", {'h', 'e', 'l', 'l', 'o'}},
        {"cut in half", truncated},
        {"another root type", nrbftest::Encode(otherRoot)},
    };
    for (const Case& c : cases) {
        // Clears the file kept aside by the previous case, so that exactly one file is expected
        // after each load.
        std::filesystem::remove_all(file_.parent_path());
        WriteBytes(file_, c.bytes);
        engine::Log::Capture log;
        PlayerData::Load();
        // From the second case on, this also shows that Load discards the 3 coins left in memory
        // by the case before.
        EXPECT_EQ(PlayerData::Data(), PlayerDataModel{}) << c.name;
        EXPECT_FALSE(std::filesystem::exists(file_)) << c.name;
        std::vector<std::filesystem::path> files = FilesInSaveFolder();
        ASSERT_EQ(files.size(), 1u) << c.name;
        // The damaged file survives byte for byte under another name, and the log line below must
        // give that very path.
        EXPECT_EQ(FileBytes(files[0]), c.bytes) << c.name;
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "kept it as " + files[0].string())) << c.name;

        // The next change writes a new file and leaves the kept one alone.
        PlayerData::AddCoin(3);
        EXPECT_EQ(WalletOnDisk(file_), (PlayerDataModel{3, {}})) << c.name;
        EXPECT_EQ(FileBytes(files[0]), c.bytes) << c.name;
    }
}

// A save far larger than any wallet is refused before it is read, and moved
// aside whole: the same file under its new name, never a second copy of it.
TEST_F(PlayerDataTest, AHugeSaveIsMovedAsideUnread) {
    std::filesystem::create_directories(file_.parent_path());
    std::ofstream(file_) << "x";
    // Grows the one-byte file to 1 GiB (1 << 30 bytes) without writing its contents out from here.
    std::filesystem::resize_file(file_, uintmax_t{1} << 30);
    struct stat before {};
    ASSERT_EQ(::stat(file_.c_str(), &before), 0);
    engine::Log::Capture log;
    PlayerData::Load();
    EXPECT_EQ(PlayerData::Data(), PlayerDataModel{});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "larger than the " + std::to_string(DataManager::kMaxFileBytes)));
    const std::vector<std::filesystem::path> files = FilesInSaveFolder();
    ASSERT_EQ(files.size(), 1u);
    struct stat after {};
    ASSERT_EQ(::stat(files[0].c_str(), &after), 0);
    // An equal inode number means the file was renamed; a copy would have received an inode of its
    // own.
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_size, before.st_size);
}

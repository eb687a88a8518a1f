// A game killed while it saves: a child process saves wallets in a loop and is
// killed at random moments; whatever it was doing, the save file left behind
// is the last wallet it finished saving or the one it was saving, never a torn
// file that would load as a fresh wallet.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <random>
#include <thread>

#include "game/foundation/DataManager.h"
#include "game/foundation/PlayerData.h"
#include "tests/game/support/SaveFiles.h"
#include "tests/support/TestEngine.h"

using namespace game;
using testing_support::WalletOnDisk;

namespace {

// Wallet n: n coins and a list whose length changes from one to the next, so
// the file grows and shrinks as the child goes.
PlayerDataModel Wallet(std::int32_t n) {
    PlayerDataModel model{n, {}};
    for (std::int32_t bit = 0; bit < n % 9; ++bit) model.itemList[static_cast<ItemIdentity>(1 << bit)] = n;
    return model;
}

// Saves wallets first, first + 1, ... and reports each finished save on the pipe.
[[noreturn]] void SaveForever(std::int32_t first, int reportFd) {
    for (std::int32_t n = first;; ++n) {
        PlayerData::SetData(Wallet(n));
        PlayerData::Save();
        if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(2);
    }
}

class PlayerDataCrashTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(PlayerDataCrashTest, KilledSavesLeaveTheOldOrTheNewWallet) {
    const std::filesystem::path file = DataManager::PathOf(PlayerData::FILE_KEY, PlayerData::FOLDER_KEY);
    PlayerData::SetData(Wallet(0));
    PlayerData::Save();

    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicros(0, 20000);
    std::int32_t lastFinished = 0;
    int killedMidway = 0;
    for (int round = 0; round < 60; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::int32_t first = lastFinished + 1;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(first, fds[1]);
        }
        ::close(fds[1]);
        // Wait for the child's first finished save, so that even on a busy
        // machine the kill lands while it is saving, not while it starts up.
        std::int32_t finished = lastFinished;
        ASSERT_EQ(::read(fds[0], &finished, sizeof finished), static_cast<ssize_t>(sizeof finished));
        std::this_thread::sleep_for(std::chrono::microseconds(killAfterMicros(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself";

        for (std::int32_t n = 0; ::read(fds[0], &n, sizeof n) == static_cast<ssize_t>(sizeof n);)
            finished = n;
        ::close(fds[0]);

        std::optional<PlayerDataModel> left = WalletOnDisk(file);
        ASSERT_TRUE(left.has_value()) << "round " << round << ": the save file does not load";
        // The save in flight when the child died either made it whole or not at all.
        bool old = *left == Wallet(finished);
        bool next = *left == Wallet(finished + 1);
        ASSERT_TRUE(old || next) << "round " << round << ": the file holds " << left->coin
                                 << " coins after save " << finished;
        killedMidway += finished > lastFinished;
        lastFinished = next ? finished + 1 : finished;
    }
    // The child must really have been saving when it died, not only starting up.
    EXPECT_GT(killedMidway, 10);
}

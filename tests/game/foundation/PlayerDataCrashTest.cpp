// A game killed while it saves: a child process saves wallets in a loop and is
// killed at random moments; whatever it was doing, the save file left behind
// is the last wallet it finished saving or the one it was saving, never a torn
// file that would load as a fresh wallet.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include "engine/storage/Prefs.h"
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

// Saves file n, n + 1, ... forever and reports each finished save on the pipe.
template <class Save>
[[noreturn]] void SaveForever(std::int32_t first, int reportFd, const Save& save) {
    for (std::int32_t n = first;; ++n) {
        save(n);
        if (::write(reportFd, &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(2);
    }
}

// Rounds of killing a child that saves in a loop, each at a random moment
// once its first save is done; 60 by default, more with SCHOOL_KILL_ROUNDS
// for a long measurement. `held` reads what the file holds back and answers
// which save it is, or -1 when it is neither the last finished nor the one
// in flight: a save lost or torn.
template <class Save, class Held>
void KillWhileSaving(const Save& save, const Held& held) {
    const char* asked = std::getenv("SCHOOL_KILL_ROUNDS");
    const int rounds = asked && std::atoi(asked) > 0 ? std::atoi(asked) : 60;
    std::mt19937 random(20240611);
    std::uniform_int_distribution<int> killAfterMicros(0, 20000);
    std::int32_t lastFinished = 0;
    int killedMidway = 0, lost = 0;
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        std::int32_t first = lastFinished + 1;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(fds[0]);
            SaveForever(first, fds[1], save);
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

        // The save in flight when the child died either made it whole or not at all.
        const std::int32_t left = held(finished);
        EXPECT_TRUE(left == finished || left == finished + 1)
            << "round " << round << ": the file holds save " << left << " after save " << finished;
        lost += left != finished && left != finished + 1;
        killedMidway += finished > lastFinished;
        lastFinished = left == finished + 1 ? finished + 1 : finished;
    }
    std::printf("%d kills, %d while saving, %d saves lost\n", rounds, killedMidway, lost);
    // The child must really have been saving when it died, not only starting up.
    EXPECT_GT(killedMidway, rounds / 6);
}

class PlayerDataCrashTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(PlayerDataCrashTest, KilledSavesLeaveTheOldOrTheNewWallet) {
    const std::filesystem::path file = DataManager::PathOf(PlayerData::FILE_KEY, PlayerData::FOLDER_KEY);
    PlayerData::SetData(Wallet(0));
    PlayerData::Save();
    KillWhileSaving(
        [](std::int32_t n) {
            PlayerData::SetData(Wallet(n));
            PlayerData::Save();
        },
        [&](std::int32_t finished) {
            const std::optional<PlayerDataModel> left = WalletOnDisk(file);
            if (!left) return -1;
            return *left == Wallet(finished) ? finished : *left == Wallet(finished + 1) ? finished + 1 : -1;
        });
}

// The settings, a text file of their own, hold up the same way.
TEST_F(PlayerDataCrashTest, KilledSettingsFlushesLeaveTheOldOrTheNewSettings) {
    const std::filesystem::path file = engine::Prefs::DefaultPath();
    // Settings n: a count, and a name whose length changes with it.
    auto write = [&](std::int32_t n) {
        engine::Prefs prefs(file);
        prefs.SetInt("deadCount", n);
        prefs.SetString("NAME", std::string(size_t(n % 50), 'a'));
        prefs.SetFloat("CameraSensitive", float(n % 7) / 10);
        prefs.Flush();
    };
    write(0);
    KillWhileSaving(write, [&](std::int32_t) {
        engine::Prefs prefs(file);
        const int n = prefs.GetInt("deadCount", -1);
        const bool whole = prefs.GetString("NAME") == std::string(size_t(std::max(n, 0) % 50), 'a');
        return whole ? n : -1;
    });
}

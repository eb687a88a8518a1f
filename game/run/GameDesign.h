#pragma once
// The run's tuning values: distances, delays, counts and speeds. The defaults
// here apply wherever content/tuning.json leaves a value out. Distances whose
// names begin with Sqr are squared, to compare with squared distances.
namespace game {

struct GameDesign {
    float ObstacleDistance = 1;
    float SubObstacleDistance = 1;
    float InteractDistance = 2;
    float MoveSpeed = 5;
    float RunSpeed = 10;
    float MaxStamina = 100;
    float MaxGorvoDelay = 2;
    float MaxGorvoStepDelay = 0.5f;  // kept for the tuning file; nothing reads it
    float SqrLootDistance = 2;
    float AutoCloseDoorDelay = 5;
    float DoorOpenDelay = 0.1f;
    int BaseDetentionTime = 15;
    int AdditionalDetentionTime = 5;
    int MaxDetentionTime = 99;
    float SqrPlaytimeCollisionDistance = 15.5f;
    float SqrPlaytimeFrontCollisionDistance = 1;
    int PlaytimeTimes = 5;
    float PlaytimeJumpDelay = 1;
    float PlaytimeCooldown = 60;
    float SqrFirstPrizeKabedonDistance = 2;
    float FirstPrizeKabedonCooldown = 60;
    float MinSweeperTravelLength = 200;
    float SweeperBaseMoveSpeed = 6;
    float SweeperDelay = 0.2f;
    float SqrBeanSpitRange = 25;

    // Notebooks that finish the run: 7 in story mode, 999 in endless mode.
    int TotalNotebookCount() const;

    // The published tuning (set by GlobalData), or the defaults before that.
    static const GameDesign& Instance();
    static void Publish(const GameDesign* design);
};

}  // namespace game

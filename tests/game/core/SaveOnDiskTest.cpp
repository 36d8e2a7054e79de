#include <fstream>

#include "engine/platform/Preferences.h"
#include "engine/platform/SaveFolder.h"
#include "engine/platform/TemporaryFolder.h"
#include "game/core/save/PlayerPrefsController.h"
#include "game/ui/popups/SaveNotice.h"
#include "support/FaultyDisk.h"
#include "support/GameTest.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAreArray;

// Every saved value as text, by key.
using Described = std::map<std::string, std::string>;

Described InMemory() {
    Described values;
    for (const std::string& key : Preferences::Keys()) {
        values[key] = *Preferences::Describe(key);
    }
    return values;
}

// What a copy of the file holds, read beside it while the game keeps the file itself open.
Described OnDisk(const fs::path& file) {
    const TemporaryFolder copy;
    for (const char* part : {"", "-wal"}) {
        std::error_code absent;
        fs::copy_file(file.string() + part, copy.Path() / (std::string("copy.db") + part), absent);
    }
    Described values;
    for (const auto& [key, value] : SaveFile(copy.Path() / "copy.db").Read().values) {
        values[key] = std::visit([](const auto& held) { return fmt::to_string(held); }, value);
    }
    return values;
}

class SaveOnDiskTest : public GameTest {
protected:
    // Earns coins on a frame of its own, as a reward does.
    void Earn(int coins) {
        PlayerPrefsController::AddGolda(coins, true, false);
        Preferences::Flush();
        driver.Step();
    }

    FaultyDisk disk;
};

// The files in the data folder whose names say they were set aside as damaged.
std::vector<std::string> SetAside(const fs::path& folder) {
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().find(".damaged") != std::string::npos) {
            names.push_back(entry.path().filename().string());
        }
    }
    return names;
}

// The disk fills, fails or turns read-only in mid-play and recovers later: the game plays on and says why it
// can't save, takes no sound file for a damaged one, and once it can write again, both copies hold the last
// frame.
TEST_F(SaveOnDiskTest, AFullDiskIsShownWhileItLastsAndLosesNothing) {
    const std::pair<FaultyDisk::Fault, const char*> faults[] = {
        {FaultyDisk::Fault::FULL, SaveNotice::NO_ROOM},
        {FaultyDisk::Fault::BROKEN, SaveNotice::DISK_FAILS},
        {FaultyDisk::Fault::READ_ONLY, SaveNotice::DISK_FAILS}};
    driver.Boot();
    driver.Wait(1);
    int golda = *PlayerPrefsController::golda;
    for (const auto& [fault, message] : faults) {
        EXPECT_FALSE(driver.Sees(message));
        disk.Fail(fault);
        for (int reward = 0; reward < 10; ++reward) {
            Earn(100);
            driver.Wait(0.5f);
        }
        EXPECT_TRUE(driver.Sees(message));
        EXPECT_GT(disk.Refused(), 0);
        EXPECT_EQ(*PlayerPrefsController::golda, golda += 1000) << message;
        disk.Fail(FaultyDisk::Fault::NONE);
        driver.Wait(3);
        EXPECT_FALSE(driver.Sees(message));
        EXPECT_EQ(Preferences::Trouble(), SaveTrouble::NONE);
        EXPECT_THAT(SetAside(driver.DataFolder()), testing::IsEmpty());
        for (const char* file : {SaveFolder::SAVE_NAME, SaveFolder::SPARE_NAME}) {
            EXPECT_THAT(OnDisk(driver.DataFolder() / file), ElementsAreArray(InMemory())) << file;
        }
    }
}

TEST_F(SaveOnDiskTest, AFreshStartFromADamagedSaveIsToldOnceAndKeepsTheFiles) {
    driver.Boot();
    Earn(100);
    driver.Close();
    for (const char* file : {SaveFolder::SAVE_NAME, SaveFolder::SPARE_NAME}) {
        std::ofstream(driver.DataFolder() / file) << std::string(5000, 'x');
    }
    driver.Restart();
    driver.Wait(1);
    EXPECT_TRUE(driver.Sees(SaveNotice::STARTED_AFRESH));
    driver.Wait(6);
    EXPECT_FALSE(driver.Sees(SaveNotice::STARTED_AFRESH));
    for (const char* file : {SaveFolder::SAVE_NAME, SaveFolder::SPARE_NAME}) {
        const fs::path kept = driver.DataFolder() / (std::string(file) + ".damaged-1");
        std::ifstream read(kept);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(read), {}), std::string(5000, 'x')) << file;
    }
    driver.Restart();
    driver.Wait(1);
    EXPECT_FALSE(driver.Sees(SaveNotice::STARTED_AFRESH));
}

} // namespace
} // namespace game

/*
 * Exports the game's sounds into a temporary folder and checks the result byte by byte.
 * LittleEndian reads the header numbers and the samples out of the raw bytes, so no audio library
 * stands between the test and the file. The second test puts a file where the folder should go and
 * expects an explanation.
 */
#include "app/SoundExportTool.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Vorlund::App {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

class SoundExportToolTest : public ::testing::Test {
protected:
    SoundExportToolTest() {
        std::string pattern = (fs::temp_directory_path() / "tollybrook-sounds-XXXXXX").string();
        // mkdtemp writes the chosen name over the X's in place, so it needs the string's own
        // buffer and not a constant one.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        root = pattern;
    }
    ~SoundExportToolTest() override {
        // The error code keeps a failed removal from throwing out of a destructor.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    fs::path root;
};

// Starts with the highest byte and shifts each lower one in: the bytes 0x22 0x56 give 0x5622,
// which is 22050. The caller makes sure the range lies within the bytes.
std::uint32_t LittleEndian(const std::vector<unsigned char>& bytes, std::size_t at, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
    return value;
}

TEST_F(SoundExportToolTest, WritesEveryClipAsAWavFileInANewFolder) {
    const fs::path dir = root / "out" / "sounds";
    std::ostringstream out;
    ASSERT_EQ(ExportSounds(dir, out), 0) << out.str();

    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir)) files.push_back(entry.path());
    // Adding or removing a clip means changing this count.
    EXPECT_EQ(files.size(), 54u);
    EXPECT_TRUE(fs::exists(dir / "BUTTON_CLICK.wav"));
    EXPECT_TRUE(fs::exists(dir / "BG_HOME.wav"));
    EXPECT_THAT(out.str(), HasSubstr("BOAT_RUNNING.wav"));

    for (const fs::path& file : files) {
        SCOPED_TRACE(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        // The header takes 44 bytes, so the checks below stay within the file.
        ASSERT_GT(bytes.size(), 44u);
        auto text = [&](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
        EXPECT_EQ(text(0), "RIFF");
        // The RIFF size leaves out the tag and the size field itself, 8 bytes together.
        EXPECT_EQ(LittleEndian(bytes, 4, 4), bytes.size() - 8);
        EXPECT_EQ(text(8), "WAVE");
        EXPECT_EQ(text(12), "fmt ");
        EXPECT_EQ(LittleEndian(bytes, 16, 4), 16u);
        EXPECT_EQ(LittleEndian(bytes, 20, 2), 1u) << "PCM";
        EXPECT_EQ(LittleEndian(bytes, 22, 2), 1u) << "mono";
        EXPECT_EQ(LittleEndian(bytes, 24, 4), 22050u);
        // 22050 samples of 2 bytes each.
        EXPECT_EQ(LittleEndian(bytes, 28, 4), 44100u) << "bytes a second";
        EXPECT_EQ(LittleEndian(bytes, 32, 2), 2u);
        EXPECT_EQ(LittleEndian(bytes, 34, 2), 16u);
        EXPECT_EQ(text(36), "data");
        EXPECT_EQ(LittleEndian(bytes, 40, 4), bytes.size() - 44);

        // An offset from silence wastes loudness and thumps where the clip starts and stops.
        double sum = 0;
        for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
            // The cast restores the sign, so 0xFFFF counts as -1 and not 65535; the division
            // brings samples into the range from -1 to 1.
            sum += static_cast<std::int16_t>(LittleEndian(bytes, at, 2)) / 32768.0;
        }
        EXPECT_NEAR(sum / static_cast<double>((bytes.size() - 44) / 2), 0.0, 0.01) << "mean sample";
    }
}

TEST_F(SoundExportToolTest, AFolderThatCannotBeMadeIsExplained) {
    const fs::path blocker = root / "taken";
    std::ofstream(blocker) << "not a folder";
    std::ostringstream out;
    EXPECT_NE(ExportSounds(blocker, out), 0);
    EXPECT_THAT(out.str(), HasSubstr("cannot create the folder"));
    EXPECT_THAT(out.str(), HasSubstr("taken"));
}

}  // namespace
}  // namespace Vorlund::App

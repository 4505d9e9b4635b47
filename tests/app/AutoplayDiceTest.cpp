#include <gtest/gtest.h>

#include <vector>

#include "app/AutoplayDice.h"

using Vorlund::App::AutoplayDice;

namespace {

std::vector<double> Draws(AutoplayDice& dice, AutoplayDice::Kind kind, int count) {
    std::vector<double> draws;
    for (int i = 0; i < count; ++i) draws.push_back(dice.Uniform(kind));
    return draws;
}

// A new rule that draws more for one kind of decision leaves every other kind's draws as they
// were, so a seed keeps its boards' picks when the player learns a quiz.
TEST(AutoplayDiceTest, DrawsOfOneKindLeaveTheOthersAlone) {
    AutoplayDice plain(7), busy(7);
    const std::vector<double> boards = Draws(plain, AutoplayDice::Kind::Board, 50);
    std::vector<double> interleaved;
    for (int i = 0; i < 50; ++i) {
        Draws(busy, AutoplayDice::Kind::Quiz, i % 3);
        Draws(busy, AutoplayDice::Kind::SceneTap, 1);
        interleaved.push_back(busy.Uniform(AutoplayDice::Kind::Board));
    }
    EXPECT_EQ(interleaved, boards);
}

// Kinds and seeds each get their own sequence, all within [0, 1).
TEST(AutoplayDiceTest, EachKindAndSeedHasItsOwnSequence) {
    AutoplayDice one(1), again(1), two(2);
    const auto board = Draws(one, AutoplayDice::Kind::Board, 20);
    EXPECT_EQ(Draws(again, AutoplayDice::Kind::Board, 20), board);
    EXPECT_NE(Draws(one, AutoplayDice::Kind::Leave, 20), Draws(two, AutoplayDice::Kind::Leave, 20));
    AutoplayDice fresh(1);
    EXPECT_NE(Draws(fresh, AutoplayDice::Kind::SceneTap, 20), board);
    for (double draw : board) {
        EXPECT_GE(draw, 0.0);
        EXPECT_LT(draw, 1.0);
    }
    EXPECT_LT(one.Pick(AutoplayDice::Kind::Pace, 3), 3u);
}

}  // namespace

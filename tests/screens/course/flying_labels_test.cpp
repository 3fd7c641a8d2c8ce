/*
 * Spawns pickup labels straight through the controller and follows them from first caption to
 * gone. A request near a label of its kind adds to that label, one further off takes another from
 * a fixed pool, and one that finds its kind used up gets null. Time passes only in Run, so labels
 * spawned without it have not drifted apart.
 */
#include <gtest/gtest.h>

#include "../toolkit/screen_fixture.h"
#include "screens/flying_labels/flying_labels_controller.h"

namespace {

using Corvane::FlyingLabelsController;
using Corvane::LabelKind;

class FlyingLabelsTest : public screens_test::StartedGame {
protected:
    FlyingLabelsController& labels = Controller<FlyingLabelsController>();
};

TEST_F(FlyingLabelsTest, NearbyPickupsMergeAndCountUp) {
    ASSERT_EQ(labels.PoolSize(), 9);
    auto* first = labels.SpawnLabel(1, {0, 0, 0}, LabelKind::Coin);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Caption(), "+1");
    EXPECT_EQ(labels.SpawnLabel(1, {0.3f, 0.2f, 0}, LabelKind::Coin), first);
    // Offsets of 0.3 and 0.2 are about 0.36 away and merge; 5 units of depth change nothing. At
    // 1.0 a second label starts.
    EXPECT_EQ(labels.SpawnLabel(1, {0.1f, 0.1f, 5.0f}, LabelKind::Coin), first) << "depth does not count";
    EXPECT_EQ(first->Caption(), "+3");
    auto* second = labels.SpawnLabel(1, {1.0f, 0, 0}, LabelKind::Coin);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Caption(), "+1");
    // Replace writes the 5 itself; adding would have given +8.
    labels.SpawnLabel(5, {0, 0, 0}, LabelKind::Coin, FlyingLabelsController::ValueMode::Replace);
    EXPECT_EQ(first->Caption(), "+5");
}

TEST_F(FlyingLabelsTest, LabelsDriftFadeAndComeFreeAgain) {
    auto* label = labels.SpawnLabel(1, {0, 0, 0}, "Coin");
    const float startY = label->GetTransform().LocalPosition().y;
    Run(0.5f);
    EXPECT_GT(label->GetTransform().LocalPosition().y, startY + 50.0f);
    EXPECT_FALSE(label->IsFree());
    Run(0.5f);
    EXPECT_TRUE(label->IsFree()) << "its time is up: fading";
    EXPECT_TRUE(label->IsVisible());
    // Uses the label's present position, because it has drifted from where it was spawned.
    EXPECT_EQ(labels.SpawnLabel(1, label->WorldPosition(), "Coin"), label) << "a fading label still merges";
    EXPECT_FALSE(label->IsFree());
    Run(2.5f);
    EXPECT_FALSE(label->IsVisible());
    EXPECT_EQ(labels.ShownCount(), 0);
}

TEST_F(FlyingLabelsTest, ABusyKindDropsTheRequest) {
    // Coins 2 units apart are too far to merge, so each takes its own label.
    for (int i = 0; i < 6; ++i) ASSERT_NE(labels.SpawnLabel(1, {i * 2.0f, 0, 0}, LabelKind::Coin), nullptr);
    EXPECT_EQ(labels.SpawnLabel(1, {50, 0, 0}, LabelKind::Coin), nullptr);
    EXPECT_EQ(labels.PoolSize(), 9) << "no label is made later";
    EXPECT_NE(labels.SpawnLabel("Nice!", {50, 0, 0}, LabelKind::Default), nullptr) << "other kinds have their own";
}

} // namespace

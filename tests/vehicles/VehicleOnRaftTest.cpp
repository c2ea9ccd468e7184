#include "game/data/VariantTable.h"
#include "game/vehicles/Raft.h"
#include "game/vehicles/Vehicle.h"
#include "tests/vehicles/VehicleWorld.h"

#include <gtest/gtest.h>

#include <algorithm>

// A car standing on a raft is one of its passengers and rides along with it,
// its own movement tracker told of the raft's share.
TEST(VehicleOnRaft, ACarOnARaftRidesWithIt) {
    VehicleWorld w;
    w.addWater({0, 0}, {4000, 4000}, BodyMaterial::DeepWater);
    constexpr Vector2 RaftAt{1000, 1000};
    Raft& raft = w.add<Raft>(Class::Raft, 1, RaftAt);
    Vehicle& car = w.add<Vehicle>(Class::Car, 2, RaftAt, Variants::WhiteCar);
    w.step();
    auto const& riders = raft.getPassengers();
    ASSERT_NE(std::find(riders.begin(), riders.end(), &car), riders.end());
    EXPECT_TRUE(car.getWaterState().onRaft);

    Vector2 const carBefore = car.getBody()->getPosition();
    Vector2 const raftBefore = raft.getBody()->getPosition();
    for (int i = 0; i < 60; ++i) {
        raft.push({0, 400});
        w.step();
    }
    // Left behind in deep water, it would have sunk and gone.
    ASSERT_TRUE(w.contains(&car));
    Vector2 const carried = raft.getBody()->getPosition() - raftBefore;
    ASSERT_GT(carried.y, 10);
    EXPECT_NEAR(car.getBody()->getPosition().x - carBefore.x, carried.x, 0.01f);
    EXPECT_NEAR(car.getBody()->getPosition().y - carBefore.y, carried.y, 0.01f);
}

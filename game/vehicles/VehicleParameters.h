#pragma once

// Every number in which a car and a tank differ, handed to the vehicle's
// constructor. Speeds compared against thresholds are the vehicle's measured
// speed, which runs about twice its travel speed.
struct VehicleParameters {
    float enterRadius;        // a soldier boards when one of his boxes meets this circle
    float exitSearchDistance; // where a free spot is sought for a leaving soldier
    float exitWalkDistance;   // how far a leaving soldier walks on
    float exitSpacing;        // sideways spacing of leaving soldiers, per one still inside
    float maxSpeed;
    float acceleration;   // per step
    float reverseFactor;  // share of maxSpeed when reversing
    float turnSpeedScale; // above 0, turning grows with speed; 0 turns at full rate
    float maxTurnRate;    // radians per second
    float exitInterval;   // seconds between two passengers leaving
    float stillDistance;  // moved less than this in a step counts as standing
    float dustSpeed;
    float dustInterval;
    float runOverSpeed;
    float runOverRadius;
    float runOverDamage; // per creature and step
    float energy;
    float crashSpeed;
};

inline constexpr VehicleParameters CarParameters{35,   45,   55,  20,    400, 3.6f, 0.4f, 25,   2.5f,
                                                 2.0f, 0.1f, 350, 0.25f, 350, 25,   3.0f, 2.0f, 100};
inline constexpr VehicleParameters TankParameters{35,   45,   50,  20,    250, 2.4f, 0.5f, 0,    1.6f,
                                                  2.0f, 0.1f, 350, 0.25f, 100, 25,   3.0f, 8.0f, 100};

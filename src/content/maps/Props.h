#pragma once

#include "content/modelling/MeshBuilder.h"

/// Small models for the shores. Each stands on its origin, and buildings face -z.
namespace Quorvane::Props {

MeshBuilder Palm(Random& random);
MeshBuilder Pine(bool snowy, Random& random);
/// The rounded top of a broad-leaved tree.
MeshBuilder Crown(Color leaves, Random& random);
/// About two metres across.
MeshBuilder Boulder(Color rock, Random& random);

struct HouseStyle {
    Vec3 size{10, 7, 9};
    Color wall = Color::Hex(0xf3e6c8);
    Color roof = Color::Hex(0xc4553a);
    /// Turns its gable to the front, and has a loading door there.
    bool warehouse = false;
};

MeshBuilder House(const HouseStyle& style);
MeshBuilder Lighthouse();
/// A round tower with battlements.
MeshBuilder Tower(float radius, float height, Color stone);
/// A keep between four towers.
MeshBuilder Fort(Color stone);
MeshBuilder Pagoda();
/// A belfry with a copper dome.
MeshBuilder Belfry();

/// A planked walk on piles, running `length` metres along -z.
MeshBuilder Pier(float length, float width);
MeshBuilder Crane();
/// A heap of crates and barrels.
MeshBuilder Cargo(Random& random);
MeshBuilder Buoy(Color paint);

}  // namespace Quorvane::Props

#pragma once

// How the text of a grid cell sits in it: the grids only ever centre a cell or put it at the
// left, vertically centred.
enum class GridAlignment { Centre, LeftCentre };

/*
 * Sizes the calibration grid for the current record, with a row per channel in use and the columns
 * of its calibration layout, leaving the value cells blank.
 */
#include "ui/CalibrationGrid.h"

#include "model/ModuleTable.h"
#include "model/TypeCatalogue.h"
#include "ui/GridControl.h"
#include "ui/GridShape.h"

CalibrationGrid::CalibrationGrid(GridControl& grid, ModuleTable& table, ModuleCommands& commands,
                                 WindowInterface& window, QObject* parent)
    : QObject(parent), grid_(grid), table_(table), commands_(commands), window_(window) {}

void CalibrationGrid::Show() {
    ShapeGrid(&grid_, ChannelsInUse(table_.Current()),
              CalibrationShapeOf(CalibrationLayoutOf(table_.Current())).GridColumns);
}

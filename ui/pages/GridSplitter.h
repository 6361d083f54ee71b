#pragma once

class QSplitter;
class QWidget;

// A page's grid above its frame texts, with a handle between them. The page makes the splitter,
// then the grid and the frame texts as its children, in that order, then shares the room.
QSplitter* GridSplitter(const char* name, QWidget* parent);
// A taller window goes to the grid; the frame texts take only what the user gives them by the
// handle. Neither side folds away: each keeps at least its own minimum, so every control stays
// in reach. Frame texts that need less height on a wide page give it to the grid.
void ShareGridSplitter(QSplitter& splitter);

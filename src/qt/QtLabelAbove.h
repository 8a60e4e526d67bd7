#pragma once

class QLabel;
class QWidget;

// The label that names a control standing under it, as the designs name their bars: the
// nearest shown label above the control that overlaps it sideways; of labels on one row the
// leftmost, since a row puts the name first and the value after it. nullptr when there is none.
const QLabel* LabelAbove(const QWidget& control);

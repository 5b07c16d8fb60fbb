#pragma once
// A tab's title label drawn upright along its left edge, read from the bottom.
class QLabel;

// Paints the label's text turned by a quarter to the left, at the label's top end; for the label's
// own paint event (the caller returns true from its event filter).
void PaintUpright(QLabel& label);

#pragma once
// The printed size of a picture (millimetres) without its window: the width field, limited to the
// width of the position text, and the hidden height field that follows it in the picture's
// proportions. The dialog shows `breite` and calls the operations from its events.
namespace posi {

class PicGroesse {
public:
    // The proposed size (iPicBreite, iPicHoehe).
    PicGroesse(int breite, int hoehe) : iPicBreite(breite), iPicHoehe(hoehe) {}
    int iPicBreite, iPicHoehe;

    // Activation: fields, ratio and limits from the proposal and the settings.
    void aktivieren();
    // The width field changed (its buttons or a key): the height follows.
    void Breite_geaendert(int breite);
    // OK: the fields become the size, the width the proposal for the next picture.
    void ok();
    // Back: the proposal stays.
    void zurueck() {}

    int breite = 1, hoehe = 1;        // the two fields
    int maxBreite = 500, maxHoehe = 500;
    float verhaeltnis = 1;

private:
    int hoeheAus(int b) const;
};

}  // namespace posi

/*
 * Declares three independent dialogs that differ in when they load and where their result goes.
 * The editor and the picker reload at each showing through showEvent, the multi-select only in its
 * constructor. The child widgets are public pointers, but the dialog owns them as their Qt parent.
 */
#pragma once
// The address types: the editor of the twenty names, the picker of one type and the multi-select
// of the types the address list prints.
#include <QDialog>

#include <string>
#include <vector>

class QComboBox;
class QPushButton;
namespace widgets {
class StringGrid;
}

class TpFrmAdressTyp : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAdressTyp(QWidget* owner = nullptr);
    void FormActivate();
    void pBBokClick();
    void reject() override;
    // True while the grid holds edits that were neither stored nor dropped.
    bool modified() const { return modified_; }
    std::vector<std::string> names() const;
    widgets::StringGrid* pAdvSGAdressTyp = nullptr;
    QPushButton *pBBok = nullptr, *pBBzurueck = nullptr;
    QPushButton* pLMDCaptionButtons1 = nullptr;  // help

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool modified_ = false;
    // Set by OK after storing, so that a later reject() does not ask again; cleared at the next
    // showing.
    bool saved_ = false;
};

class TpFrmAdressTypAuswahl : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAdressTypAuswahl(QWidget* owner = nullptr);
    void FormActivate();
    void pBBokClick();
    QComboBox* pLMDComboBox1 = nullptr;
    QPushButton* pBBok = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
};

class TpFrmAdressTypSelect : public QDialog {
    Q_OBJECT
public:
    explicit TpFrmAdressTypSelect(QWidget* owner = nullptr);
    void Tabelle_laden();
    void pBBokClick();
    widgets::StringGrid* pAdvSGAdressTyp = nullptr;
    QPushButton* pBBok = nullptr;
};

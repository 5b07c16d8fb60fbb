#pragma once
// The right pane: the convert options as a two-level tree of 14 rows with in-place editors and a
// description strip. Rows are numbered 1 to 14 in insertion order; every commit goes into the options.
#include <QStringList>
#include <QWidget>
#include <array>

#include "programs/pdf_to_text/ConvertOptions.h"

class QTreeWidget;
class QTreeWidgetItem;
class QLabel;
class QComboBox;
class QLineEdit;
class QSpinBox;

class CRightView : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 14;
    CRightView(ConvertOptions& options, QWidget* parent = nullptr);

    bool BuildOptionTree();
    // The handler of a committed editor; returns 1 for no row.
    int OnOptionChanged(int row);

    // Row access by number (1 to 14).
    QString RowCaption(int row) const;
    QString RowDescription(int row) const;
    QStringList RowChoices(int row) const;
    bool RowReadOnly(int row) const;
    int RowIndex(int row) const;     // the list index, -1 without selection
    QString RowText(int row) const;  // spinner or folder text
    void SetRowIndex(int row, int index);  // as the user picks and commits
    void SetRowText(int row, const QString& text);  // as the user types and commits
    // The PDF summary's end-page count.
    void SetEndPage(int pages);
    void ReadOptionsFromTree(ConvertOptions& options) const;
    QTreeWidget* Tree() const { return tree_; }

private:
    void applyReadOnly();
    QTreeWidgetItem* item(int row) const;

    ConvertOptions& options_;
    QTreeWidget* tree_ = nullptr;
    QLabel* description_ = nullptr;
    std::array<QTreeWidgetItem*, kRows + 1> items_{};
    std::array<QWidget*, kRows + 1> editors_{};
};

// Leading decimal digits of an editor's text; 0 when there are none.
int LeadingNumber(const QString& text);

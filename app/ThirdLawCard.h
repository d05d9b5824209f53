// The third law beside the second: a card over the picture with every real body's semi-major
// axis a, period T and T²/a³, the same for all of them, and under the table T against a on
// logarithmic scales, the bodies on the line T² = a³; the chosen body's row and point marked.
#pragma once

#include <string>
#include <vector>

#include "platform/forms/WinControl.h"

class TThirdLawCard : public TWinControl {
public:
    using TWinControl::TWinControl;

    // A row of the table as the card writes it.
    struct Row {
        int body;   // index in kBodies
        std::string name, a, period, ratio;
    };

    // The rows in the user's decimal separator, the card as tall as they need.
    void SetSeparator(const std::string& separator);
    // The body the lesson shows (an index in kBodies; one without a size in au marks none).
    void SetChosen(int body);
    const std::vector<Row>& Rows() const { return rows_; }

    void PaintTo(const TPaintTarget& target) override;
    // A dialog named by its title: each row in words, the chosen one said to be chosen.
    std::optional<TAccessible> Describe() const override;
    std::string ClassName() const override { return "TThirdLawCard"; }

private:
    // The log–log plot of T against a under the table, its top-left corner `at` (units).
    void DrawPlot(const TPaintTarget& target, TPoint at, int line) const;

    std::vector<Row> rows_;
    int chosen_ = -1;
};

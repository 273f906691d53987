// A work window: "Calcular", "Reset", the help, the zone map, "Ver el
// cálculo" and the way back to the menu, over what its form does with its
// fields (forms/common/work_form.h). The three work windows share this flow;
// each adds only what is its own.
#pragma once

#include "forms/common/work_form.h"
#include "windows/common/program_window.h"
#include "windows/working/holder.h"

namespace tirasol {

class WorkWindow : public ProgramWindow {
public:
    WorkWindow(Navigation& navigation, MessageBoxes& messages, WindowId self, const WindowDesign& design,
               std::span<const ControlRow> controls, const WorkForm& form);

    // Fills the lists of the table, with no item picked.
    void load() override;

protected:
    // Closing the window returns to the menu, which is hidden while it is open.
    void frameClosed() override;

private:
    void onCalcular();
    void onReset();
    void onAyuda();
    void onZoneMap();
    void onMenu();
    void onVerCalculo();

    // The input controls' texts and choices, as "Calcular" reads them.
    [[nodiscard]] Entries entries() const;

    WindowId self_;
    std::span<const ControlRow> controls_;
    const WorkForm& form_;
    working::Holder working_;
};

// The user's decimal mark for the results written (decimalMarkOf).
[[nodiscard]] char localeDecimalMark();

}  // namespace tirasol

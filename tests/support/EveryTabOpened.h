#pragma once
// The information window with every tab opened once, as a user who looked at each would
// have it: the pages built when first needed are then there for a test that finds their
// controls by name. The tab shown before is shown again.
#include "InfoForm.h"

namespace orbelune::test {

inline TInfoForm& OpenEveryTab(TInfoForm& Form) {
    QTabWidget* tabs = Form.InfoFormPageControl;
    const int shown = tabs->currentIndex();
    for (int index = 0; index < tabs->count(); ++index) tabs->setCurrentIndex(index);
    tabs->setCurrentIndex(shown);
    return Form;
}

}  // namespace orbelune::test

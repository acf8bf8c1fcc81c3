// A mechanic for the touch tests that journals the drag reports it hears:
// "Began:<id>" and "Dropped:<id>:busy" or ":free" (whether the dropped
// object was still busy when the mechanics were told).
#pragma once

#include "pretend/objects/IComponentController.h"

namespace ptdtest {

using namespace Quorvin::Pretend;

class DragReportJournal : public IComponentController {
public:
    void BeginInteraction(PtdObject* obj) override;
    void ProcessInteraction(PtdObject* obj) override;
};

}  // namespace ptdtest

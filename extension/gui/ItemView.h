// One row or cell of a recycling list, showing one record. TData is the record as the list holds
// it (a pointer to a catalogue record, or a plain value).
#pragma once

#include "engine/core/Component.h"

namespace KeloExtension::GUI {

template <class TData>
class ItemView : public engine::Component {
public:
    const TData& HoldingData() const { return holdingData; }
    // Position of the record in the list last displayed.
    int Index() const { return index; }

    virtual void SetData(const TData& data, int newIndex) {
        holdingData = data;
        index = newIndex;
        ResetView();
    }
    // Derived views refresh their widgets from `HoldingData` here.
    virtual void ResetView() {}

private:
    TData holdingData{};
    int index = 0;
};

} // namespace KeloExtension::GUI

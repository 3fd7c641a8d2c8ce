#pragma once
// A widget that groups others: its alpha fades them all (as every widget's does), and with
// clipping on, what lies outside its rectangle is neither drawn nor touchable (scroll lists).
#include "platform/ui/widget.h"

namespace platform {

class Panel : public Widget {
public:
    bool clipping = false;
};

} // namespace platform

#pragma once

#include <string>

// Receives the answer of a dialog shown with a listener: the dialog's id and the pressed
// button (0 the first, 1 the second or the back key, 2 the third).
class IDiagBtnPressedEventHandler {
  public:
    virtual ~IDiagBtnPressedEventHandler() = default;
    virtual void OnDiagBtnPressed(const std::string& diagId, int btnId) = 0;
};

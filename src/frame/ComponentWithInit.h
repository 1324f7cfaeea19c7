#pragma once

#include "engine/core/Component.h"

// A scene component with a one-time set-up. Init runs at most once, through InitIfNeeded;
// subclasses that override Init run the base Init first.
class ComponentWithInit : public engine::Component {
  public:
    void InitIfNeeded() {
        if (_isInitialized) return;
        _isInitialized = true;
        Init();
    }
    bool IsInitialized() const { return _isInitialized; }

  protected:
    virtual void Init() {}
    void Awake() override {}

  private:
    bool _isInitialized = false;
};

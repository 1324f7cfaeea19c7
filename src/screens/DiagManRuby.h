#pragma once

#include "screens/DiagMan.h"

// The dialog box with readings set over the kanji of its message (at Gb::RubySize).
class DiagManRuby : public DiagMan {
  protected:
    void Init() override;
    void SetMes(const std::string& message) override;

  private:
    engine::Ref<engine::Label> txtMesRuby;
};

#include "ui/forge/ViewForgeProcessor.h"

#include "ui/forge/slots/Panel_Strengthen.h"

namespace idle {

ViewForgeProcessor::ViewForgeProcessor(Node* parent, std::string name)
    : AViewPage(parent, std::move(name)) {
  auto& panel = Add<Panel_Strengthen>("Panel_Strengthen");
  toggle_Strengthen.OnValueChanged.Add([&panel](bool on) { panel.SetActive(on); });
  toggle_Strengthen.SetOn(true);
}

}  // namespace idle

/*
 * Resolves the dotted names a scenario uses into the running program's forms, components, menu
 * items and property text. A name that finds nothing throws ScenarioError. Every lookup starts
 * from the application's forms, so each needs Application to exist. PropertyText first checks two
 * program-wide records by name, and only then looks at components.
 */
#include "script/PropertyPaths.h"

#include "monitor/Monitor.h"
#include "script/ScenarioText.h"
#include "ui/Application.h"
#include "ui/MenuItem.h"

namespace {

[[noreturn]] void NoSuch(const std::string& what, const std::string& name) {
  throw ScenarioError{"no " + what + " named " + name};
}

// Turns a null Application into a scenario error, so no lookup dereferences it.
TApplication& App() {
  if (!Application) throw ScenarioError{"the program is not running"};
  return *Application;
}

std::string BoolWord(bool value) {
  return value ? "true" : "false";
}

// The fields of the two program-wide records that scenarios observe.
bool RecordField(const std::string& root, const std::string& field, std::string& value) {
  // Returns false only for an unknown root. A known root with an unknown field throws instead, so
  // such a path never falls through to a form that has the record's name.
  if (root == "ResourceSample") {
    const TResourceSample& s = ResourceSample;
    if (field == "SysFree")
      value = std::to_string(s.SysFree);
    else if (field == "GdiFree")
      value = std::to_string(s.GdiFree);
    else if (field == "UserFree")
      value = std::to_string(s.UserFree);
    else
      NoSuch("field", root + "." + field);
    return true;
  }
  if (root == "WarningState") {
    const TWarningState& w = WarningState;
    if (field == "AllowWarnings")
      value = BoolWord(w.AllowWarnings);
    else if (field == "Level30")
      value = BoolWord(w.Level30);
    else if (field == "Level10")
      value = BoolWord(w.Level10);
    else if (field == "Armed50")
      value = BoolWord(w.Armed50);
    else if (field == "Armed30")
      value = BoolWord(w.Armed30);
    else if (field == "Armed10")
      value = BoolWord(w.Armed10);
    else
      NoSuch("field", root + "." + field);
    return true;
  }
  return false;
}

} // namespace

TForm& FindForm(const std::string& name) {
  for (TForm* form : App().Forms())
    if (form->Name() == name) return *form;
  // NoSuch never returns, so control cannot fall off the end here.
  NoSuch("window", name);
}

TComponent& FindComponentPath(const std::string& path) {
  std::size_t dot = path.find('.');
  // A name with no dot is a form itself. "Main.Edit1" splits at the first dot into the form "Main"
  // and the component "Edit1", and any further dots stay in the component name.
  if (dot == std::string::npos) return FindForm(path);
  TForm& form = FindForm(path.substr(0, dot));
  TComponent* component = form.FindComponent(path.substr(dot + 1));
  if (!component) NoSuch("control", path);
  return *component;
}

TControl& FindControl(const std::string& path) {
  auto* control = dynamic_cast<TControl*>(&FindComponentPath(path));
  if (!control) NoSuch("control", path);
  return *control;
}

TMenuItem& FindMenuItem(const std::string& name) {
  // A dotted name is looked up under its own form. A bare name takes the first menu item of that
  // name, in the order the application lists its forms.
  if (name.find('.') != std::string::npos) {
    auto* item = dynamic_cast<TMenuItem*>(&FindComponentPath(name));
    if (!item) NoSuch("menu item", name);
    return *item;
  }
  for (TForm* form : App().Forms())
    if (auto* item = dynamic_cast<TMenuItem*>(form->FindComponent(name))) return *item;
  NoSuch("menu item", name);
}

std::string PropertyText(const std::string& path) {
  std::size_t dot = path.find('.');
  if (dot == std::string::npos) throw ScenarioError{"a property path needs a property: " + path};
  std::string root = path.substr(0, dot), rest = path.substr(dot + 1);
  std::string value;
  // The records are checked first, so ResourceSample and WarningState shadow any form of the same
  // name.
  if (RecordField(root, rest, value)) return value;
  const TComponent* owner = nullptr;
  if (root == "Application")
    owner = &App();
  else
    owner = &FindForm(root);
  // FORM.COMPONENT.PROPERTY when the next name is one of the window's components.
  const TComponent* target = owner;
  std::size_t next = rest.find('.');
  // For "Main.Edit1.Text", Edit1 is found, so Edit1 is asked for "Text". If Main has no Edit1, the
  // form itself is asked for the whole "Edit1.Text".
  if (next != std::string::npos)
    if (const TComponent* component = owner->FindComponent(rest.substr(0, next))) {
      target = component;
      rest = rest.substr(next + 1);
    }
  // An unknown property gives no text and becomes a "no property" error naming the whole path.
  if (auto text = target->GetPropertyText(rest)) return *text;
  NoSuch("property", path);
}

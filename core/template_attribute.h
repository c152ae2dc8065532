#pragma once
// Names the resource template a singleton is made from, and whether the made object
// survives scene loads. A singleton class declares it as `static TemplateAttribute Template()`.
#include <string>

class TemplateAttribute {
 public:
  explicit TemplateAttribute(std::string name, bool persistent = false)
      : name_(std::move(name)), persistent_(persistent) {}

  const std::string& Name() const { return name_; }
  bool Persistent() const { return persistent_; }

 private:
  std::string name_;
  bool persistent_;
};

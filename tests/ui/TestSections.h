#pragma once

#include <memory>
#include <string>

#include "core/section/NamedRegistry.h"
#include "core/section/SectionManager.h"

namespace qv::test {

// Real sections for toolkit tests: every name given is a section opening on page "First"; pages
// "First" and "Second" exist. Registered for the fixture's life, with a fresh section manager.
class TestSections {
 public:
  using PageRegistry = NamedRegistry<BasePage, BasePage::Config>;
  using SectionRegistry = NamedRegistry<BaseSection, BaseSection::Config>;

  explicit TestSections(std::initializer_list<const char*> sections) {
    SectionManager::resetForTesting();
    for (const char* name : {"First", "Second"})
      PageRegistry::add(std::string(BasePage::kClassPrefix) + name,
                        [](const BasePage::Config& c) { return std::make_shared<BasePage>(c); });
    for (const char* name : sections)
      SectionRegistry::add(std::string(BaseSection::kClassPrefix) + name,
                           [](const BaseSection::Config& c) { return std::make_shared<OnePageSection>(c); });
  }
  ~TestSections() {
    PageRegistry::resetForTesting();
    SectionRegistry::resetForTesting();
    SectionManager::resetForTesting();
  }
  TestSections(const TestSections&) = delete;
  TestSections& operator=(const TestSections&) = delete;

 private:
  class OnePageSection : public BaseSection {
   public:
    explicit OnePageSection(const Config& config) : BaseSection(config) { setDefaultPage("First"); }
    void displaySection(Callback callback, Args params) override {
      BaseSection::displaySection(std::move(callback), std::move(params));
      sectionDisplayed();
    }
  };
};

}  // namespace qv::test

#pragma once

#include <memory>
#include <string>

#include "../../ui/TestSections.h"
#include "core/section/BasePage.h"
#include "core/section/PageNames.h"

namespace qv::test {

// A lobby of test sections in which the pages the market leads to stand in as recorders: the
// test reads which page opened and with what.
class PageRecorder {
 public:
  PageRecorder() : sections_({"Lobby"}) {
    for (const char* name : {PageNames::kOrganizeHeroCards, "EditHero"})
      TestSections::PageRegistry::add(std::string(BasePage::kClassPrefix) + name,
                                      [this](const BasePage::Config& c) {
                                        opened = c.name;
                                        params = c.params;
                                        return std::make_shared<BasePage>(c);
                                      });
    SectionManager::moveToSection("Lobby");
  }
  std::string page() const {
    auto section = SectionManager::section();
    return section ? section->pageName() : std::string();
  }

  std::string opened;
  Params params;

 private:
  TestSections sections_;
};

}  // namespace qv::test

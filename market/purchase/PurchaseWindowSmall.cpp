#include "market/purchase/PurchaseWindowSmall.h"

#include "core/net/Rpc.h"
#include "game/records/Hero.h"
#include "platform/text/TextField.h"
#include "ui/boxes/BoxSkin.h"
#include "ui/component/Make.h"
#include "ui/messages/MsgManager.h"
#include "ui/skin/ClipUtil.h"

namespace qv {

namespace {

PurchaseWindowSmall::Caller remoteCall() {
  return [](const std::string& procedure, const Json& params, std::function<void(bool, const Json&)> done) {
    Rpc::execute({.procedure = procedure, .params = params, .complete = [done](RpcEvent& event) {
                    if (done) done(event.success, event.success ? event.data : event.errors);
                  }});
  };
}

std::optional<int> readPrice(const Json& reply) {
  const Json& value = reply.is_object() && reply.contains("price") ? reply["price"] : reply;
  if (value.is_number()) return value.get<int>();
  if (value.is_string()) try {
      return std::stoi(value.get<std::string>());
    } catch (const std::exception&) {
    }
  return std::nullopt;
}

}  // namespace

std::shared_ptr<PurchaseWindowSmall> PurchaseWindowSmall::create(const Config& config) {
  return make<PurchaseWindowSmall>(config);
}

void PurchaseWindowSmall::configure(const Config& config) {
  AlertWindow::configure(config);
  hero_ = config.hero;
  purchase_ = config.purchase.is_object() ? config.purchase : Json::object();
  if (hero_) purchase_["heroId"] = hero_->id;
  complete_ = config.complete;
  call_ = config.call ? config.call : remoteCall();
}

void PurchaseWindowSmall::render() {
  AlertWindow::render();
  std::weak_ptr<PurchaseWindowSmall> weak = selfAs<PurchaseWindowSmall>();
  call_("market.getPrice", purchase_, [weak](bool success, const Json& reply) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->priceArrived(success, reply);
  });
}

std::string PurchaseWindowSmall::priceLine() const {
  std::string service = purchase_.value("translationCode", std::string());
  if (service.empty()) service = purchase_.value("code", std::string());
  const std::string price = price_ ? std::to_string(*price_) : std::string();
  const int gold = hero_ ? hero_->gold : 0;
  return ClipUtil::languageText(kPriceKey, Json::array({service, 1}), {price}) + "\n" +
         ClipUtil::languageText(kGoldKey, 0, {gold});
}

void PurchaseWindowSmall::priceArrived(bool success, const Json& reply) {
  if (!success) return showFailure(reply);
  price_ = readPrice(reply);
  if (auto field = messageField()) {
    field->setVisible(true);
    BoxSkin::writeMessage(*field, priceLine());
  }
}

void PurchaseWindowSmall::onOk() {
  if (!price_ || buying_ || closed() || destroyed()) return;
  if (!hero_ || hero_->gold < *price_) {
    MsgManager::alert(ClipUtil::languageText(kTooLittleGoldKey));
    return;
  }
  buying_ = true;
  std::weak_ptr<PurchaseWindowSmall> weak = selfAs<PurchaseWindowSmall>();
  call_("market.purchaseInGold", purchase_, [weak](bool success, const Json& reply) {
    if (auto self = weak.lock(); self && !self->destroyed()) self->purchased(success, reply);
  });
}

void PurchaseWindowSmall::purchased(bool success, const Json& reply) {
  buying_ = false;
  if (!success) return showFailure(reply);
  if (reply.is_array() && !reply.empty() && reply[0].is_object() && hero_) hero_->setData(reply[0]);
  const Json result = reply.is_array() && reply.size() > 1 ? reply[1] : Json();
  auto complete = complete_;
  close();
  if (complete) complete(result);
}

void PurchaseWindowSmall::showFailure(const Json& errors) {
  std::string code;
  if (errors.is_array() && !errors.empty())
    code = errors[0].is_string() ? errors[0].get<std::string>() : errors[0].dump();
  const std::string text = ClipUtil::languageText(code);
  MsgManager::alert(text.empty() ? code : text);
}

}  // namespace qv

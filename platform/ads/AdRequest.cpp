/*
 * Collects the targeting data of an ad load and turns it into JSON.
 */
#include "platform/ads/AdRequest.h"
#include <nlohmann/json.hpp>

namespace plat {

nlohmann::json AdRequest::toJson() const {
  return {{"keywords", keywords}, {"extras", extras}};
}

AdRequest::Builder& AdRequest::Builder::addKeyword(const std::string& keyword) {
  request_.keywords.push_back(keyword);
  return *this;
}

AdRequest::Builder& AdRequest::Builder::addExtra(const std::string& key, const std::string& value) {
  // A repeated key replaces its earlier value, whereas repeated keywords are all kept.
  request_.extras[key] = value;
  return *this;
}

}  // namespace plat

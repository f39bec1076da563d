#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace plat {

// What an ad load asks the network for: targeting keywords and extra key/value pairs
// ("npa" = "1" asks for non-personalised ads).
struct AdRequest {
  std::vector<std::string> keywords;
  std::map<std::string, std::string> extras;

  // {"keywords": [...], "extras": {...}}
  nlohmann::json toJson() const;

  class Builder;
};

// Builds a request step by step: AdRequest::Builder().addKeyword("game").build().
class AdRequest::Builder {
 public:
  Builder& addKeyword(const std::string& keyword);
  Builder& addExtra(const std::string& key, const std::string& value);
  AdRequest build() const { return request_; }

 private:
  AdRequest request_;
};

}  // namespace plat

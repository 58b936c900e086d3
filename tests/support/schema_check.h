#pragma once
// Files checked against a JSON Schema of docs/, with the character file's schema at hand for the
// references other schemas make into it ("character.schema.json#/properties/Character").

#include <rapidjson/document.h>
#include <rapidjson/schema.h>
#include <rapidjson/stringbuffer.h>

#include <string>
#include <string_view>

#include "parsed_json.h"
#include "temp_folder.h"

namespace kilnmark::testing {

class SchemaCheck : public rapidjson::IRemoteSchemaDocumentProvider {
 public:
  explicit SchemaCheck(const std::string& name = "character.schema.json")
      : characterJson_(ParsedJson(ReadBytes(KILNMARK_TEST_DATA "/../../docs/character.schema.json"))),
        character_(characterJson_),
        schemaJson_(ParsedJson(ReadBytes(KILNMARK_TEST_DATA "/../../docs/" + name))),
        schema_(schemaJson_, this) {}

  const rapidjson::SchemaDocument* GetRemoteDocument(const char* uri, rapidjson::SizeType length) override {
    // This version of the library hands the reference over one character short.
    return std::string_view(uri, length).starts_with("character.schema.jso") ? &character_ : nullptr;
  }

  // Empty when the file satisfies the schema, else where it does not.
  std::string Violation(const std::string& file) const {
    rapidjson::Document json = ParsedJson(file);
    rapidjson::SchemaValidator validator(schema_);
    if (json.Accept(validator)) return "";
    rapidjson::StringBuffer where;
    validator.GetInvalidDocumentPointer().StringifyUriFragment(where);
    return std::string(validator.GetInvalidSchemaKeyword()) + " fails at " + where.GetString();
  }

 private:
  rapidjson::Document characterJson_;
  rapidjson::SchemaDocument character_;
  rapidjson::Document schemaJson_;
  rapidjson::SchemaDocument schema_;
};

}  // namespace kilnmark::testing

// System parameters and the language mode of the impose service.
#pragma once

namespace console {

constexpr int kParamNickname = 1;
constexpr int kParamAdhocChannel = 2;
constexpr int kParamLanguage = 8;
constexpr int kParamConfirmButton = 9;

int UtilityGetSystemParamInt(int id, int* value);
int UtilityGetSystemParamString(int id, char* buffer, int length);
int ImposeSetLanguageMode(int language, int button);

}  // namespace console

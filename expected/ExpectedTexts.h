// The module's texts as the product stores them, code page 1251, written out byte by byte
// so that the tests do not depend on the generator's conversion: the one set of expected
// texts every test compares with.
#pragma once
#include <cstdint>
#include <string>

namespace expected {

constexpr char kName[] = "Tintaro";
// Преобразует описания цветов RAL в покрытия Veltrasta.
constexpr char kDescription[] =
    "\xCF\xF0\xE5\xEE\xE1\xF0\xE0\xE7\xF3\xE5\xF2 \xEE\xEF\xE8\xF1\xE0\xED\xE8\xFF "
    "\xF6\xE2\xE5\xF2\xEE\xE2 RAL \xE2 \xEF\xEE\xEA\xF0\xFB\xF2\xE8\xFF Veltrasta.";
// Импортировать цвета RAL...^ES^32500
constexpr char kMenuText[] =
    "\xC8\xEC\xEF\xEE\xF0\xF2\xE8\xF0\xEE\xE2\xE0\xF2\xFC \xF6\xE2\xE5\xF2\xE0 RAL...^ES^32500";
// Импорт цветов RAL (the prompt and the dialog's title)
constexpr char kImportTitle[] = "\xC8\xEC\xEF\xEE\xF0\xF2 \xF6\xE2\xE5\xF2\xEE\xE2 RAL";
// Цвета RAL, Палитра RAL: the two positions before the file type's texts
constexpr char kFileTypeFirst[] = "\xD6\xE2\xE5\xF2\xE0 RAL";
constexpr char kFileTypeSecond[] = "\xCF\xE0\xEB\xE8\xF2\xF0\xE0 RAL";
// Файл цветов RAL
constexpr char kFileTypeDescription[] = "\xD4\xE0\xE9\xEB \xF6\xE2\xE5\xF2\xEE\xE2 RAL";
constexpr char kFileTypeExtension[] = "pal";

// Предостережение!
constexpr char kWarning[] = "\xCF\xF0\xE5\xE4\xEE\xF1\xF2\xE5\xF0\xE5\xE6\xE5\xED\xE8\xE5!";
// Синтаксическая ошибка в строке %s.
constexpr char kSyntaxError[] =
    "\xD1\xE8\xED\xF2\xE0\xEA\xF1\xE8\xF7\xE5\xF1\xEA\xE0\xFF \xEE\xF8\xE8\xE1\xEA\xE0 \xE2 "
    "\xF1\xF2\xF0\xEE\xEA\xE5 %s.";
// Не могу прочитать из файла "%s".
constexpr char kCannotRead[] =
    "\xCD\xE5 \xEC\xEE\xE3\xF3 \xEF\xF0\xEE\xF7\xE8\xF2\xE0\xF2\xFC \xE8\xE7 "
    "\xF4\xE0\xE9\xEB\xE0 \"%s\".";
// Не были найдены цвета RAL.
constexpr char kNoColours[] =
    "\xCD\xE5 \xE1\xFB\xEB\xE8 \xED\xE0\xE9\xE4\xE5\xED\xFB \xF6\xE2\xE5\xF2\xE0 RAL.";
// Ничего не выбрано.
constexpr char kNothingSelected[] = "\xCD\xE8\xF7\xE5\xE3\xEE \xED\xE5 \xE2\xFB\xE1\xF0\xE0\xED\xEE.";
// Вы уверены, что хотите импортировать %s цветов RAL в качестве покрытий?
constexpr char kAreYouSure[] =
    "\xC2\xFB \xF3\xE2\xE5\xF0\xE5\xED\xFB, \xF7\xF2\xEE \xF5\xEE\xF2\xE8\xF2\xE5 "
    "\xE8\xEC\xEF\xEE\xF0\xF2\xE8\xF0\xEE\xE2\xE0\xF2\xFC %s \xF6\xE2\xE5\xF2\xEE\xE2 RAL \xE2 "
    "\xEA\xE0\xF7\xE5\xF1\xF2\xE2\xE5 \xEF\xEE\xEA\xF0\xFB\xF2\xE8\xE9?";

constexpr char kOk[] = "\xCE\xCA";    // ОК, in Cyrillic letters
constexpr char kYes[] = "\xC4\xE0";   // Да
constexpr char kNo[] = "\xCD\xE5\xF2";  // Нет

// The dialog's item texts: Отменить, Выбор цветов RAL для импорта, Цвет, Код, Пояснение.
constexpr char kCancel[] = "\xCE\xF2\xEC\xE5\xED\xE8\xF2\xFC";
constexpr char kHeading[] =
    "\xC2\xFB\xE1\xEE\xF0 \xF6\xE2\xE5\xF2\xEE\xE2 RAL \xE4\xEB\xFF \xE8\xEC\xEF\xEE\xF0\xF2\xE0";
constexpr char kByColour[] = "\xD6\xE2\xE5\xF2";
constexpr char kByCode[] = "\xCA\xEE\xE4";
constexpr char kInfoPlaceholder[] = "\xCF\xEE\xFF\xF1\xED\xE5\xED\xE8\xE5";

// The module's alerts: each under the heading kWarning, with no third text or button.
struct Alert {
  int16_t id;
  const char* message;
  const char* button1;
  const char* button2;
};
constexpr Alert kAlerts[] = {
    {32555, kSyntaxError, kOk, ""},
    {32556, kCannotRead, kOk, ""},
    {32557, kNoColours, kOk, ""},
    {32558, kNothingSelected, kOk, ""},
    {32559, kAreYouSure, kYes, kNo},
};

// The alert of `id`, or nullptr when the module has none of that id.
inline const Alert* AlertOf(int id) {
  for (const Alert& alert : kAlerts) {
    if (alert.id == id) return &alert;
  }
  return nullptr;
}

// An alert's message as the user sees it: its %s replaced by `argument`.
inline std::string Shown(std::string message, const std::string& argument) {
  const size_t at = message.find("%s");
  return at == std::string::npos ? message : message.replace(at, 2, argument);
}

}  // namespace expected

/*
 * Turns a file's bytes into Windows-1252 text, checking them in order for a UTF-16 mark, a NUL
 * byte and a UTF-8 mark before keeping them as they are.
 */
#include "text/InputText.h"

#include "text/Encoding.h"

#include <string_view>
#include <utility>

namespace vexar::text {

InputText windows1252Text(std::string bytes)
{
    InputText text;
    const std::string_view view = bytes;
    // This is tested before the NUL check because UTF-16 text usually holds NUL bytes, and this
    // reason is the more precise one.
    if (view.starts_with("\xFF\xFE") || view.starts_with("\xFE\xFF")) {
        text.failure = "ce n'est pas un fichier texte Windows-1252 : il est en UTF-16";
        return text;
    }
    if (view.find('\0') != std::string_view::npos) {
        text.failure = "ce n'est pas un fichier texte : il contient des octets nuls";
        return text;
    }
    if (view.starts_with("\xEF\xBB\xBF")) {
        std::size_t replaced = 0;
        text.bytes = utf8ToWindows1252(view.substr(3), replaced);
        // Zero replacements give no warning; one replacement takes the singular text, and more
        // take the plural.
        if (replaced == 1)
            text.warning = "fichier lu en UTF-8 : 1 caractère que Windows-1252 ne peut pas écrire est "
                           "devenu « ? »";
        else if (replaced > 1)
            text.warning = "fichier lu en UTF-8 : " + std::to_string(replaced)
                + " caractères que Windows-1252 ne peut pas écrire sont devenus « ? »";
        return text;
    }
    text.bytes = std::move(bytes);
    return text;
}

} // namespace vexar::text

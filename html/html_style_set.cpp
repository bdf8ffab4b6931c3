#include "html/html_style_set.h"

HTML_STYLE_SET::HTML_STYLE_SET(int32_t element_type)
{
    if (element_type == HTML_STYLE_ELEMENT_LI)
        list_indent = 12;
    if (element_type == HTML_STYLE_ELEMENT_TD)
        vertical_alignment = 6;  // middle, still marked as not given
    if (element_type == HTML_STYLE_ELEMENT_BODY)
        background_colour = 0xFFFFFFFF;
}

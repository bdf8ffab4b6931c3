#pragma once
// Pictures of report pages: a page refers to a picture only when the file is present in
// the site's images folder, so no page shows a broken picture; everything else shows the
// transparent pixel. Names are percent-encoded, so any name is safe inside an attribute.
#include "platform/kwel_string.h"

// "../images/" and the percent-encoded name when news/html/images holds a plain file of
// that name (no "/", no leading ".", no control characters); else "../images/pixel.gif".
KWEL_STRING get_report_image_url(const char* file_name);
// Every byte but letters, digits and "-._~" as "%XX".
KWEL_STRING get_percent_encoded_name(const char* name);

<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%LEAGUE_NAME] - [%TITLE]</title>
<script>
function kwel_scores_target(select, url)
{
    var value = select.options[select.selectedIndex].value;
    if (value.length == 1)
        value = "0" + value;
    var target = url.replace("TOKEN", value);
    var parts = target.match(/_scores_([0-9]{4})_([0-9]{2})_([0-9]{2})[.]html$/);
    if (parts)
    {
        var last = new Date(parseInt(parts[1], 10), parseInt(parts[2], 10), 0).getDate();
        if (parseInt(parts[3], 10) > last)
            target = target.replace(/_[0-9]{2}[.]html$/, "_" + last + ".html");
    }
    return target;
}
function kwel_scores_jump(select, url)
{
    window.location.href = kwel_scores_target(select, url);
}
</script>
</head>
<body>
<a name="top"></a>
[%LEAGUE_TITLE_BAR]
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
<table class="strip" width="100%" cellspacing="0" cellpadding="2">
<tr>[%DAY_OF_WEEK_LINE]</tr>
<tr>[%DATE_LINE]</tr>
<tr>[%GAMES_LINE]</tr>
</table>
<table class="pick" cellspacing="0" cellpadding="4"><tr>
<td class="b">[%CURRENT_DATE]</td>
<td><select name="day" onchange="kwel_scores_jump(this, [%DAYURL])">[%OPTIONS_DATE]</select></td>
<td><select name="month" onchange="kwel_scores_jump(this, [%MONTHURL])">[%OPTIONS_MONTH]</select></td>
<td><select name="year" onchange="kwel_scores_jump(this, [%YEARURL])">[%OPTIONS_YEAR]</select></td>
</tr></table>
<table class="block" width="100%"><tr><td>[%CONTENT]</td></tr></table>
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>

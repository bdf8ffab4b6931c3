<!DOCTYPE html>
<html>
<head>
[%HEAD_BITS]
<title>[%TEAM_NAME] - [%TITLE]</title>
<script>
function kwel_stats_target(select, url)
{
    return url.replace("TOKEN", select.options[select.selectedIndex].value);
}
function kwel_stats_jump(select, url)
{
    window.location.href = kwel_stats_target(select, url);
}
</script>
</head>
<body>
<a name="top"></a>
<table class="titlebar" width="100%" bgcolor="[%TEAM_BG_COLOR]" style="color:[%TEAM_FG_COLOR]"><tr>
<td width="1"><a href="../teams/team_[%TEAM_ID].html"><img src="[%TEAM_LOGO]" alt="" width="50" height="50"></a></td>
<td><span class="league">[%TEAM_NAME]</span><br><span class="title">[%TITLE]</span></td>
<td class="date">[%DATE]</td>
</tr></table>
[%PAGE_HEADER_WIDE]
<h1>[%TITLE]</h1>
[%STATS_TABLE]
[%PAGE_FOOTER]
[%PAGE_BOTTOM_LINE]
</body>
</html>

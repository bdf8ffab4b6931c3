<table class="box" width="100%" cellspacing="0" cellpadding="2">
<tr><td class="boxtitle" colspan="2"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td></tr>
[%LINES]
</table>

<tr class="[%CLASS]"><td class="l" colspan="2"><a href="../teams/team_[%Team_ID].html">[%Team_Name]</a></td></tr>

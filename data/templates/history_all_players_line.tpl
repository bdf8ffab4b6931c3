<tr class="[%CLASS]"><td class="l"><a href="league_[%League_ID]_players_by_letter_[%Letter_Lower].html">[%Letter]</a></td><td class="l">[%Playerlist]</td></tr>

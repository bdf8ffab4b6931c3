<tr class="hd"><td>Year</td><td>Record</td><td colspan="5">Starting Pitchers</td><td>Closer</td><td colspan="3">Most Games</td></tr>
